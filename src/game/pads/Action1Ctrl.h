#pragma once

#include "game/pads/ButtonPad.h"

namespace fizzwick {

/// The two-button pad of the closing mini-game.
class Action1Ctrl final : public ButtonPad {
public:
    Action1Ctrl() : ButtonPad("Action1Ctrl") {}

    void _init(Main& main, GameScene& scene) override;
};

}  // namespace fizzwick
