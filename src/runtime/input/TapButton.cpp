/*
 * Turns a press and a release on one object into a tap, with a roll-out in between calling it off.
 */
#include "runtime/input/TapButton.h"

#include <utility>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

TapButton::TapButton(DisplayObject& button, std::function<void()> onTap, double pressedBrightness)
    : button_(button), onTap_(std::move(onTap)), pressedBrightness_(pressedBrightness) {
    press_ = button.on(PointerType::Press, [this](const PointerEvent&) { setPressed(true); });
    rollOut_ = button.on(PointerType::RollOut, [this](const PointerEvent&) { setPressed(false); });
    release_ = button.on(PointerType::Release, [this](const PointerEvent&) {
        if (!pressed_) return;
        // Reset before the callback, because nothing here may be touched once the tap has
        // destroyed the owner.
        setPressed(false);
        // A copy, since the tap may end what owns the button.
        if (const auto tap = onTap_) tap();
    });
}

void TapButton::setPressed(bool pressed) {
    pressed_ = pressed;
    // A brightness of 0 leaves the object's own colour transform alone instead of overwriting it.
    if (pressedBrightness_ != 0)
        button_.colorTransform = ColorTransform::brightness(pressed ? pressedBrightness_ : 0);
}

}  // namespace fizzwick
