/*
 * Plays out a trap at a door that can end in four ways. A tap or the dropped candy sets ending_,
 * after which busy() shuts out other choices and hitKeshi() reads it to pick the pose. Calls
 * registered by name in the constructor carry the chosen ending forward, while update() runs the
 * two counts that finish the alarm and the fallen eraser.
 */
#include "quarnstage/QuarnStage28.h"

#include "framework/Main.h"
#include "quarnstage/Cupboards.h"

namespace fizzwick {

namespace {

// Both limits are compared before the count grows, so a count started at 0 acts on its 37th or
// 51st tick.
constexpr int toClearCntMax = 36;
constexpr int toGameOverCntMax = 50;
constexpr int DOOR_JOLTED = 2;  // The frame on which the door has just let go of the eraser.

}  // namespace

QuarnStage28::QuarnStage28(Main& application, GameScene& host) : QuarnStage(application, host, 28) {
    for (Clip* later : {&ame_mc, &ame_mc2, &keshi_mc2, &akira_ochi_mc, &akira_ochi_mc2}) later->hide();
    onCall("toGameOver1", [this] { toGameOver1(); });
    onCall("toGameOver2_2", [this] { toGameOver2_2(); });
    onCall("toGameOver3", [this] { dropEraser(); });
    onCall("hitKeshi", [this] { hitKeshi(); });
    onCall("akiraFail", [this] { akiraFail(); });
}

void QuarnStage28::_start() {
    scene.setItemCtrl();
    // Evaluated at each tap and not just here, so choosing an ending silences all five at once.
    const auto isBusy = [this] { return busy(); };
    onTapUnless(child("door_tap"), isBusy, &QuarnStage28::_door_tap);
    onTapUnless(shoukasen_mc, isBusy, &QuarnStage28::_shoukasen_mc);
    onTapUnless(ame_mc, isBusy, &QuarnStage28::_ame_mc);
    onTapUnless(keshi_mc, isBusy, &QuarnStage28::_keshi_mc);
    onTapUnless(child("kasai_btn"), isBusy, &QuarnStage28::_kasai_btn);
}

void QuarnStage28::update() {
    if (toClearCnt && (*toClearCnt)++ == toClearCntMax) {
        // Clearing the count makes this happen once, and the return leaves the rest of the tick
        // undone.
        toClearCnt.reset();
        child("okorare_mc").gotoAndPlay(2);
        sh.hide();
        return;
    }
    if (!akiraShikakeFlg) {
        akiraShikakeFlg = true;
        akira_shikake_mc.gotoAndPlay(2);
    }
    // This count runs on past its limit; the equality test is what keeps gameover() to one call.
    if (toGameOverCnt && (*toGameOverCnt)++ == toGameOverCntMax) {
        gameover();
        playSE(SE_Boke);
    }
}

bool QuarnStage28::accept(const Drop& drop) {
    if (busy() || !drop.is("AME", child("ame_area"))) return false;
    // No card is won yet, unlike in beginLosing(): gameclear() gives it.
    ending_ = Ending::Candy;
    ame_mc2.show();
    callAkiraAway();
    child("akira_mc").gotoAndPlay(2);
    return true;
}

void QuarnStage28::gameclear() {
    winCard(static_cast<int>(Ending::Candy));
    QuarnStage::gameclear();
}

void QuarnStage28::beginLosing(Ending ending) {
    ending_ = ending;
    winCard(static_cast<int>(ending));
    scene.delCtrl();
}

// A quick player can need him for an ending while he is still setting the trap.
void QuarnStage28::callAkiraAway() {
    akira_shikake_mc.stop();
    akira_shikake_mc.hide();
    child("akira_lurk_mc").hide();
}

void QuarnStage28::dropEraser() {
    keshi_mc.gotoAndPlay(2);
    toGameOverCnt = 0;
}

void QuarnStage28::_door_tap() {
    beginLosing(Ending::Door);
    sh.gotoAndStop("FRAME_DEFAULT");
    sh.child("_in").gotoAndPlay(2);
}

void QuarnStage28::_keshi_mc() {
    beginLosing(Ending::Eraser);
    sh.gotoAndStop("FRAME_KESHI");
}

void QuarnStage28::_kasai_btn() {
    beginLosing(Ending::Alarm);
    // Despite its name, this count leads to okorare_mc in update() and not to gameclear().
    toClearCnt = 0;
    sh.gotoAndStop("FRAME_ODOROKI");
    child("ramp_mc").gotoAndPlay(2);
    playSE(SE_Alert);
}

void QuarnStage28::_shoukasen_mc() {
    // The candy shows only when swingDoor() returns true and it has not been taken, so working the
    // door again does not bring it back.
    ame_mc.visible = swingDoor(shoukasen_mc, *main.soundMaster) && !ameGetFlg;
}

void QuarnStage28::_ame_mc() {
    if (!ameGetFlg) ameGetFlg = pickUp(ame_mc, "AME");
}

void QuarnStage28::toGameOver1() {
    door_mc.gotoAndPlay("FRAME_OPEN");
    dropEraser();
    sh.gotoAndStop("FRAME_DOOROPEN");
}

void QuarnStage28::toGameOver2_2() {
    door_mc.gotoAndStop(DOOR_JOLTED);
    dropEraser();
}

// One landing serves several endings. Akira's trap-setting clips must go before his fallen one is
// shown, or he would be seen twice. After the alarm no pose changes.
void QuarnStage28::hitKeshi() {
    child("kemuri_mc").gotoAndPlay(2);
    if (ending_ == Ending::Door || ending_ == Ending::Eraser) {
        sh.gotoAndStop("FRAME_GAMEOVER");
        callAkiraAway();
        (ending_ == Ending::Door ? akira_ochi_mc2 : akira_ochi_mc).show();
    } else if (ending_ == Ending::Candy) {
        sh.gotoAndStop("FRAME_WARAI");
    }
    playSE(SE_Bosu2);
}

void QuarnStage28::akiraFail() {
    child("akira_fail_mc").gotoAndPlay(2);
    door_mc.gotoAndStop(DOOR_JOLTED);
    startClip(keshi_mc2);
    keshi_mc.hide();
    ame_mc2.hide();
}

}  // namespace fizzwick
