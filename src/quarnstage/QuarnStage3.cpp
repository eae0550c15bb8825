/*
 * Runs a room where a present can be opened by hand or answered through a game menu. Items dropped
 * on the brother move him from Playing to Looking to Eating, which frees the controller, and
 * dropping that on the background brings up the menu. A tap on the box and the menu's OK both end
 * the hero's Waiting state, so the first of them settles the outcome. The toGameOver and
 * toGameClear cues then finish the stage.
 */
#include "quarnstage/QuarnStage3.h"

namespace fizzwick {

namespace {

enum Card { TouchedTheBox, ChoseToOpen, ChoseToDodge };

// Compared with scene.stageMoveNo(), which is 0 where the menu is in view.
constexpr int BROTHERS_SCREEN = -1;

}  // namespace

void QuarnStage3::_start() {
    scene.setItemCtrl();
    onTap(otouto_mc, &QuarnStage3::_otouto_mc);
    onTap(chest_mc, &QuarnStage3::_chest_mc);
    onTap(child("box_tap"), &QuarnStage3::_box_tap);
    onCall("toGameOver", [this] { toGameOver(); });
    onCall("toGameClear", [this] { toGameClear(); });
}

void QuarnStage3::update() {
    const bool playing = chara_oto_stat == Brother::Playing && scene.stageMoveNo() == BROTHERS_SCREEN;
    loopWhile(SELOOP_RetroGame, playing, retroGameSoundFlg);
}

// The brother's state enforces the order: a fork offered while he is still Playing matches no
// branch and is turned down.
bool QuarnStage3::accept(const Drop& drop) {
    if (busy()) return false;
    if (chara_oto_stat == Brother::Playing && drop.is("CAKE", otouto_mc)) {
        become(Brother::Looking);
        child("tv_mc.gamen_mc").stop();
        // The brother is no longer Playing, so update would ask for the same silence. Asking here
        // ends the loop without waiting for it.
        loopWhile(SELOOP_RetroGame, false, retroGameSoundFlg);
        return true;
    }
    if (chara_oto_stat == Brother::Looking && drop.is("FORK", otouto_mc)) {
        become(Brother::Eating);
        child("gameCtrl").show();
        return true;
    }
    if (drop.is("GAMECTRL", child("haikei"))) {
        scene.setGameCtrl();
        child("board1").show();
        board2.show();
        return true;
    }
    return false;
}

void QuarnStage3::_otouto_mc() {
    if (!busy() && chara_oto_stat == Brother::Playing) otouto_mc.child("_in").gotoAndPlay(2);
}

void QuarnStage3::_chest_mc() {
    if (busy() || forkGetFlg) return;
    if (chest_mc.currentLabel() == "shut") {
        chest_mc.gotoAndStop("open");
    } else {
        // The first tap opened the chest and a later one takes the fork. The flag holds pickUp's
        // answer, so a false one leaves the fork open to another tap.
        forkGetFlg = pickUp(chest_mc.child("fork_mc"), "FORK");
    }
}

void QuarnStage3::_box_tap() {
    if (chara_sh_stat != Hero::Waiting) return;
    become(Hero::Punched);
    winCard(TouchedTheBox);
}

Clip& QuarnStage3::line(Command command) const {
    return board2.child(command == Command::Open ? "sentaku1" : "sentaku2");
}

void QuarnStage3::moveCursor(Command command) {
    if (!menuInView() || command == sentakuNo) return;
    sentakuNo = command;
    playSE(SE_RetroBtn1);
    cursor_mc.setY(line(command).y());
}

void QuarnStage3::ctrl_ok() {
    if (!menuInView()) return;
    // With the board closed, OK merely opens it, so a choice takes a further press.
    if (!board2.visible) {
        board2.show();
        return;
    }
    playSE(SE_RetroBtn2);
    // Once the hero has left Waiting the button still clicks, but it can't choose again or win a
    // second card.
    if (chara_sh_stat != Hero::Waiting) return;

    const bool dodges = sentakuNo == Command::Dodge;
    become(dodges ? Hero::Dodging : Hero::Punched);
    winCard(dodges ? ChoseToDodge : ChoseToOpen);
    scene.lockStageMove();
    cursor_mc.gotoAndStop(1);
    // The line that was not chosen goes: after Dodge it is sentaku1, after Open it is sentaku2.
    line(dodges ? Command::Open : Command::Dodge).hide();
}

void QuarnStage3::toGameOver() {
    // A quick finger can pan away between the tap on the box and the punch.
    scene.moveStage(0);
    scene.lockStageMove();
    // From here busy() is true, so drops and taps on the brother and the chest are refused even
    // before ended() holds.
    toGameOverFlg = true;
    become(Pranksters::Gloating);
}

void QuarnStage3::gameover() {
    QuarnStage::gameover();
    playSE(SE_Dokkiri);
}

void QuarnStage3::toGameClear() {
    gameclear();
    become(Pranksters::Foiled);
}

void QuarnStage3::become(Hero state) {
    chara_sh_stat = state;
    sh.gotoAndStop(static_cast<int>(state));
}

void QuarnStage3::become(Brother state) {
    chara_oto_stat = state;
    otouto_mc.gotoAndStop(static_cast<int>(state));
}

// These states start at 2, so Foiled shows frame 2 and Gloating frame 3 on both clips.
void QuarnStage3::become(Pranksters state) {
    for (const char* prankster : {"akira_mc", "yuuto_mc"})
        child(prankster).gotoAndStop(static_cast<int>(state));
}

}  // namespace fizzwick
