#pragma once

#include <string>

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

class GameScene;

/// The stage's hints. They are unlocked in order, each by a reward video.
class HintPop final : public FramePopUp {
public:
    HintPop(Main& application, GameScene& host);

    void _init() override;
    void _open() override;
    /// Shows the unlocked hints, and below them the button for the next.
    void _reload();

private:
    Clip& panel(int hint) const { return _in.child("hint" + std::to_string(hint)); }
    Clip& unlockButton(int hint) const { return _in.child("hint_btn" + std::to_string(hint)); }

    GameScene& game_;
    int hintNum = 0;
};

}  // namespace fizzwick
