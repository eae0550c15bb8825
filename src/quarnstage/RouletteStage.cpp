/*
 * Alternates between choosing and turning until a plate is selected, then lets the stage's
 * timeline play the meal. startTurn() begins a turn, update() moves it on through stepTurn(), and
 * the derived game is told at both ends. After select(), frame callbacks serve the eaters one by
 * one, then feed them all, and bunki() settles the result.
 */
#include "quarnstage/RouletteStage.h"

#include <string>

namespace fizzwick {

RouletteStage::RouletteStage(Main& application, GameScene& host, int classNo)
    : QuarnStage(application, host, classNo) {
    onFrame(13, [this] { takeFood(hero); });
    onFrame(28, [this] { takeFood(akira); });
    onFrame(43, [this] { takeFood(yuto); });
    onFrame(65, [this] { eat(); });
    onFrame(114, [this] { bunki(); });
}

void RouletteStage::_start() {
    scene.setItemCtrl();
    onButton(right_btn, [this] { startTurn(Muki::Right); });
    onButton(left_btn, [this] { startTurn(Muki::Left); });
    onButton(select_btn, [this] {
        if (choosing()) select();
    });
}

void RouletteStage::update() {
    if (rooletAnimeFlg) stepTurn();
    if (selectedFlg) stepTimeline();
}

void RouletteStage::showButtons() {
    right_btn.visible = left_btn.visible = select_btn.visible = choosing();
}

void RouletteStage::startTurn(Muki muki) {
    if (!choosing()) return;
    rooletAnimeFlg = true;
    rooletMuki = muki;
    // With a ring of 10 frames, a right turn counts from 1 to 10 and stops on reaching 11; a left
    // turn counts from 10 to 1 and stops at 0.
    rooletAnimeCnt = muki == Muki::Right ? 1 : rooletAnimeCntMax;
    showButtons();
    turnStarted();
    playSE(SE_Click);
}

void RouletteStage::stepTurn() {
    turnRing(rooletAnimeCnt);
    rooletAnimeCnt += rooletMuki == Muki::Right ? 1 : -1;
    if (rooletAnimeCnt >= 1 && rooletAnimeCnt <= rooletAnimeCntMax) return;
    // The flag is cleared first, since showButtons() asks choosing(), which is false during a
    // turn.
    rooletAnimeFlg = false;
    turnEnded();
    showButtons();
}

void RouletteStage::select() {
    selectedFlg = true;
    showButtons();
    fkds_mc.hide();
    scene.delCtrl();
    playSE(SE_Select);
}

Clip& RouletteStage::foodAt(int place) const {
    return roolet_mc.child("item" + std::to_string(place));
}

void RouletteStage::takeFood(const Eater& eater) {
    foodAt(eater.place).hide();
    serve(eater, "FRAME_GET");
}

void RouletteStage::eat() {
    for (const Eater* eater : eaters) serve(*eater, "FRAME_EAT");
    playSE(SE_Eat);
}

}  // namespace fizzwick
