/*
 * Sets up the taps and the sea sound, and holds the swing and crab scenes that the derived stages
 * trigger.
 */
#include "quarnstage/beach/BeachStage.h"

namespace fizzwick {

void BeachStage::_start() {
    scene.setItemCtrl();
    const auto isBusy = [this] { return busy(); };
    onTapUnless(akira_tap, isBusy, &BeachStage::_akira_tap);
    playSE(SELOOP_Sea);
}

void BeachStage::_akira_tap() {
    // With its tap area hidden, Akira cannot be tapped into a second swing.
    akira_tap.hide();
    swing();
}

void BeachStage::swing() {
    swingFlg = true;
    akira_mc.gotoAndStop("FRAME_ATTACK");
}

void BeachStage::pinchHero() {
    sh.gotoAndStop("FRAME_KANI_BAD");
    akira_mc.gotoAndStop("FRAME_LAUGH");
    gameover();
}

}  // namespace fizzwick
