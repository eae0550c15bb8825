#include "quarnstage/beach/BeachStage.h"

namespace fizzwick {

void BeachStage::_start() {
    scene.setItemCtrl();
    onTap(akira_tap, [this] {
        if (!busy()) _akira_tap();
    });
    playSE(SELOOP_Sea);
}

void BeachStage::_akira_tap() {
    akira_tap.hide();
    akiraTapFlg = true;
    swing();
}

void BeachStage::pinchHero() {
    sh.gotoAndStop("FRAME_KANI_BAD");
    akira_mc.gotoAndStop("FRAME_LAUGH");
    gameover();
}

}  // namespace fizzwick
