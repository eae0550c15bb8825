#pragma once

#include "framework/popup/PopUp.h"

namespace fizzwick {

class GameScene;

/// Announces the stage with its icon, number and name, and goes away by itself.
class StageTitlePop final : public PopUp {
public:
    StageTitlePop(Main& application, GameScene& host);

    void _open() override;
    void play_loop() override;

private:
    void call_closed() override;

    GameScene& game_;
    int dispCnt = 0;
};

}  // namespace fizzwick
