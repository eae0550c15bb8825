#pragma once

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

/// Eases a wide stage sideways, a screen at a time, and shows each pan button while it has somewhere to go.
/// While a pan runs, the guard of each button that showed when it began takes the touches there, which
/// would otherwise land on the stage.
class StagePan final {
public:
    StagePan(DisplayObject& leftButton, DisplayObject& rightButton, DisplayObject& leftGuard,
             DisplayObject& rightGuard)
        : leftButton_(leftButton),
          rightButton_(rightButton),
          leftGuard_(leftGuard),
          rightGuard_(rightGuard) {}

    /// `area` is what the stage's art covers, margins included. Call this before the first `step`.
    void attach(DisplayObject& stage, const Rect& area);

    int screen() const { return screen_; }
    bool isMoving() const { return moving_; }

    /// The lock does not stop this, and the screen may lie beyond those that the player can reach. Once out
    /// there, the stage stays.
    void moveTo(int screen);
    /// What the buttons do.
    void moveLeft();
    void moveRight();
    void lock();
    void unlock();

    void step();

private:
    bool canMoveLeft() const { return !locked_ && STAGEMOVE_NO_MIN < screen_; }
    bool canMoveRight() const { return !locked_ && screen_ < STAGEMOVE_NO_MAX; }
    double offsetOf(int screen) const;
    void showButtons();
    void hideButtons();
    void hideGuards();

    DisplayObject& leftButton_;
    DisplayObject& rightButton_;
    DisplayObject& leftGuard_;
    DisplayObject& rightGuard_;
    DisplayObject* stage_ = nullptr;
    Rect inner_;  ///< The area without its margins.
    int STAGEMOVE_NO_MIN = 0;
    int STAGEMOVE_NO_MAX = 0;
    int screen_ = 0;
    int targetX_ = 0;
    bool moving_ = false;
    bool locked_ = false;
};

}  // namespace fizzwick
