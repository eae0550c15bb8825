#pragma once

#include "game/popups/OutcomePop.h"

namespace fizzwick {

/// The hero has fallen for the prank. Besides a retry it offers the first hint.
class GameoverPop final : public OutcomePop {
public:
    GameoverPop(Main& application, GameScene& host);

    void _init() override;

private:
    void call_opened() override;
    void call_logoDispEnd() override;

    Clip& hint_btn = child("hint_btn");
};

}  // namespace fizzwick
