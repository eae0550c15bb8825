#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

class GameScene;

/// The pause menu: play on, choose another stage, retry, or see the hints.
class MenuPop final : public FramePopUp {
public:
    MenuPop(Main& application, GameScene& host);

    void _init() override;

private:
    void click() const;

    GameScene& game_;
};

}  // namespace fizzwick
