#pragma once

#include <functional>

#include "runtime/core/Signal.h"

namespace fizzwick {

class DisplayObject;

/// A tap on one object, for what stands outside the game's touch registry: a press, then a release on the
/// object without leaving it in between. While pressed, the object is darkened by `pressedBrightness`.
class TapButton final {
public:
    /// How far the game darkens a pressed button.
    static constexpr double PRESSED_BRIGHTNESS = -0.3;

    TapButton(DisplayObject& button, std::function<void()> onTap, double pressedBrightness = 0);

private:
    void setPressed(bool pressed);

    DisplayObject& button_;
    std::function<void()> onTap_;
    double pressedBrightness_;
    bool pressed_ = false;
    Connection press_;
    Connection rollOut_;
    Connection release_;
};

}  // namespace fizzwick
