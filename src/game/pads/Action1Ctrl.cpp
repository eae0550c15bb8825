/*
 * Wires the pad's left and right buttons to the stage, the left one heard first in each tick.
 */
#include "game/pads/Action1Ctrl.h"

#include "game/IFQuarnStage.h"

namespace fizzwick {

void Action1Ctrl::_init(Main& main, GameScene& scene) {
    IFCtrl::_init(main, scene);
    repeatWhileHeld(child("left_btn"), &IFQuarnStage::ctrl_left);
    repeatWhileHeld(child("right_btn"), &IFQuarnStage::ctrl_right);
}

}  // namespace fizzwick
