#pragma once

#include "game/pads/ButtonPad.h"

namespace fizzwick {

/// The six-button pad, for stages that play like a little console game.
class GameCtrl final : public ButtonPad {
public:
    GameCtrl() : ButtonPad("GameCtrl") {}

    void _init(Main& main, GameScene& scene) override;
};

}  // namespace fizzwick
