/*
 * Runs the knocking, the door and the hat trick, each held in its own flags. update() starts the
 * first knock once the stage has begun, and closing the door starts another. Tapping sh raises the
 * hat, call_hatup marks it as fully up, and only then can the candy be taken or the hat lowered.
 * beginEnding() stops the hat trick.
 */
#include "quarnstage/TrickOrTreatStage.h"

#include <utility>

namespace fizzwick {

TrickOrTreatStage::TrickOrTreatStage(Main& application, GameScene& host, int classNo, std::string candy)
    : QuarnStage(application, host, classNo), candy_(std::move(candy)) {
    candy_mc.hide();
    onCall("call_hatup", [this] { hatupFlg = true; });
}

void TrickOrTreatStage::_start() {
    scene.setItemCtrl();
    onTap(sh, &TrickOrTreatStage::_sh);
    onTap(candy_mc, &TrickOrTreatStage::_candy_mc);
    onTap(door_mc, &TrickOrTreatStage::_door_mc);
}

void TrickOrTreatStage::update() {
    if (doorKnockStartFlg || !scene.stageStartFlg()) return;
    doorKnockStartFlg = true;
    // A door opened before this moment needs no knock, but the start still counts as done.
    if (!doorOpenFlg) knock();
}

void TrickOrTreatStage::gameclear() {
    sh.gotoAndStop("FRAME_CLEAR");
    QuarnStage::gameclear();
}

void TrickOrTreatStage::beginEnding(int card) {
    winCard(card);
    endingFlg = true;
    tot_fkds.hide();
    // A trick left half done would run on into the ending's poses.
    candy_mc.hide();
    sh.gotoAndStop("FRAME_DEFAULT");
}

void TrickOrTreatStage::_sh() {
    if (endingFlg) return;
    if (hatupFlg) {
        // While the hat is still moving, hatupFlg is false and the label is not FRAME_DEFAULT, so
        // taps are ignored.
        lowerHat();
    } else if (sh.currentLabel() == "FRAME_DEFAULT") {
        candy_mc.visible = !candyGetFlg;
        sh.gotoAndStop(candyGetFlg ? "FRAME_HATUP" : "FRAME_HATUP_CANDY");
    }
}

void TrickOrTreatStage::_candy_mc() {
    // give() must succeed before candyGetFlg is set; from then on the hat rises and falls empty.
    if (!hatupFlg || !give(candy_)) return;
    candyGetFlg = true;
    lowerHat();
}

void TrickOrTreatStage::lowerHat() {
    hatupFlg = false;
    candy_mc.hide();
    sh.gotoAndStop(candyGetFlg ? "FRAME_HATDOWN" : "FRAME_HATDOWN_CANDY");
}

void TrickOrTreatStage::_door_mc() {
    if (!doorAnswers()) return;
    doorOpenFlg = !doorOpenFlg;
    if (doorOpenFlg) {
        door_mc.gotoAndStop("FRAME_OPEN");
        tot_fkds.gotoAndPlay(2);
        playSE(SE_DoorOpen);
    } else {
        door_mc.gotoAndStop("FRAME_CLOSE");
        tot_fkds.gotoAndStop(1);
        knock();
    }
}

}  // namespace fizzwick
