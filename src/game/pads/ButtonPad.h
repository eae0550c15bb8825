#pragma once

#include <string_view>
#include <vector>

#include "game/pads/IFCtrl.h"

namespace fizzwick {

class IFQuarnStage;

/// A pad whose buttons are passed on to the stage.
class ButtonPad : public IFCtrl {
public:
    void play_loop() final;
    void _open() final { show(); }
    /// A button that is held stays held until the finger leaves it.
    void _close() final { hide(); }
    bool _isActive() const final { return visible; }

protected:
    using Input = void (IFQuarnStage::*)();

    explicit ButtonPad(std::string_view symbol);

    /// The stage hears of this button on every tick that it is held, in the order of these calls, and once
    /// for a press that ends before the tick. It shows its second frame meanwhile, if it has one.
    void repeatWhileHeld(Clip& button, Input input);
    void sendOnPress(Clip& button, Input input);

private:
    struct Direction {
        Input input = nullptr;
        bool held = false;
        bool pressed = false;  ///< Since the last tick, so that a quick tap is not lost between two ticks.
    };

    std::vector<Direction> directions_;
};

}  // namespace fizzwick
