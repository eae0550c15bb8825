/*
 * Turns touches on a pad's buttons into calls on the stage. For a direction the touch handlers
 * only record its state and `play_loop` makes the call, while a one-shot button calls the stage
 * straight from its touch.
 */
#include "game/pads/ButtonPad.h"

#include <utility>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "game/GameScene.h"

namespace fizzwick {

ButtonPad::ButtonPad(std::string_view symbol) : IFCtrl(symbol) {
    hide();
}

void ButtonPad::play_loop() {
    for (Direction& direction : directions_) {
        // The exchange stands first so that it runs even while the button is held; otherwise the
        // leftover press would bring one more call after the release.
        if (std::exchange(direction.pressed, false) || direction.held) (scene().stage().*direction.input)();
    }
}

void ButtonPad::repeatWhileHeld(Clip& button, Input input) {
    // The handlers keep an index, taken before the push, because a later push may move the
    // vector's elements.
    const auto setHeld = [this, &button, index = directions_.size()](bool held) {
        Direction& direction = directions_[index];
        direction.held = held;
        direction.pressed = direction.pressed || held;
        button.gotoAndStop(held ? 2 : 1);
    };
    directions_.push_back({input});

    const auto release = [setHeld] { setHeld(false); };
    MyClickManager& touches = *main().myClickManager;
    touches.addEventListenerDownUp(
        button, [setHeld] { setHeld(true); }, release);
    touches.addEventListenerOut(button, release);
}

void ButtonPad::sendOnPress(Clip& button, Input input) {
    main().myClickManager->addEventListenerDown(button, [this, input] { (scene().stage().*input)(); });
}

}  // namespace fizzwick
