#include "game/pads/GameCtrl.h"

#include "framework/Main.h"
#include "game/IFQuarnStage.h"

namespace fizzwick {

void GameCtrl::_init(Main& main, GameScene& scene) {
    IFCtrl::_init(main, scene);
    repeatWhileHeld(child("left_btn"), &IFQuarnStage::ctrl_left);
    repeatWhileHeld(child("right_btn"), &IFQuarnStage::ctrl_right);
    repeatWhileHeld(child("up_btn"), &IFQuarnStage::ctrl_up);
    repeatWhileHeld(child("down_btn"), &IFQuarnStage::ctrl_down);
    sendOnPress(child("ok_btn"), &IFQuarnStage::ctrl_ok);
    sendOnPress(child("cancel_btn"), &IFQuarnStage::ctrl_cancel);

    // On a tall screen the very bottom is a stretch for a thumb: come half the way back.
    for (const auto& part : children()) part->moveBy(0, main.stdY / 2.0);
}

}  // namespace fizzwick
