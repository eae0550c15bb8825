/*
 * Drives a walk along a timeline that halts where scarers wait. Once the start button sets
 * susumuFlg, update() either steps the timeline or, while pause names a scarer, leaves it standing
 * and ticks that scarer's handler, which leads to walkOn() or gameover(). Items dropped through
 * accept() set the flags and gifts that the meetings and handlers consult, so most of the outcome
 * is settled before a scare falls due. A walk that reaches the last frame wins.
 */
#include "quarnstage/QuarnStage27.h"

namespace fizzwick {

namespace {

enum Card { ScaredByYuto, ScaredByAkira, ScaredByUmbrella, RealGhost };

// Frames of the walk.
constexpr int AT_THE_REEDS = 40;
constexpr int AT_THE_SECOND_SCREEN = 241;
constexpr int AT_THE_WELL = 308;
constexpr int PAST_THE_WELL = 401;

// Ticks before a pause runs out. Each scare below must come sooner than the end of its own pause.
constexpr int PAUSE_CNT_MAX1 = 48;
constexpr int PAUSE_CNT_MAX2 = 60;
constexpr int PAUSE_CNT_MAX3 = 156;
// How far into its pause a scare comes.
constexpr int PRANKSTER_SCARES = 12;
constexpr int GHOST_SCARES = 96;

}  // namespace

void QuarnStage27::_start() {
    scene.setItemCtrl();
    onTap(child("kumo_mc"), [this] { take(child("kumo_mc"), "KUMO"); });
    onTap(child("kappaKaburi_mc"), [this] { take(child("kappaKaburi_mc"), "KAPPA"); });
    onTap(child("hana_mc"), [this] { take(child("hana_mc"), "FLOWERCROWN"); });
    // The strawberries cannot be picked until the hitodama has been tapped; the short circuit
    // keeps take() from running before then.
    onTap(child("ichigo_mc"),
          [this] { ichigoGetFlg = hitodamaTapFlg && take(child("ichigo_mc"), "NOICHIGO"); });
    onTap(child("hitodama_mc"), &QuarnStage27::_hitodama_mc);
    onTap(child("susumu_btn"), &QuarnStage27::_susumu_btn);
    child("kappaKaburi_mc").hide();
    oto_mc.hide();

    onFrame(AT_THE_REEDS, [this] { meetYuto(); });
    onFrame(AT_THE_SECOND_SCREEN, [this] { scene.moveStage(1); });
    onFrame(AT_THE_WELL, [this] { meetAkira(); });
    onFrame(PAST_THE_WELL, [this] { meetGhost(); });
    onCall("akiraScares", [this] {
        if (!kappaUseFlg) playSE(SE_Odokashi);
    });
    onCall("otoToujou", [this] { otoToujouFlg = true; });
    // Settled once, at this call. A single gift by now spares him; with none, the flag also makes
    // giveToGhost() refuse whatever comes later.
    onCall("checkKasaOdokashi", [this] { otoOdokashiFlg = !ghostGifts.any(); });
}

void QuarnStage27::_susumu_btn() {
    playSE(SE_Select);
    susumuFlg = true;
    child("susumu_btn").hide();
    // The button can still be hit while it slides out of view.
    scene.moveStage(0);
    scene.lockStageMove();
    walkOn();
}

void QuarnStage27::_hitodama_mc() {
    if (startled || hitodamaTapFlg) return;
    child("hitodama_mc").gotoAndPlay(2);
    hitodamaTapFlg = true;
    playSE(SE_RetroMagic);
}

void QuarnStage27::update() {
    if (!susumuFlg) return;
    switch (pause) {
        case Pause::None: stepTimeline(Stepping::CountThenShow); break;
        case Pause::Yuto: faceYuto(); break;
        case Pause::Akira: faceAkira(); break;
        case Pause::Ghost: faceGhost(); break;
    }
}

// The spider has to be used before this frame, since it is what keeps the halt from happening at
// all.
void QuarnStage27::meetYuto() {
    if (kumoUseFlg) return;
    halt(Pause::Yuto);
    yuto_mc.gotoAndPlay(2);
}

// There is no way back to walkOn() from here. Tick 12 startles him, which shuts out further drops
// and pickups, and tick 49 ends the game.
void QuarnStage27::faceYuto() {
    if (++pauseCnt == PRANKSTER_SCARES) startle();
    if (pauseCnt > PAUSE_CNT_MAX1) {
        winCard(ScaredByYuto);
        gameover();
    }
}

void QuarnStage27::meetAkira() {
    halt(Pause::Akira);
    akira_mc.gotoAndStop("FRAME_ODOKASHI");
}

// Only tick 12 looks at the mask, so it can still be put on during the first 11 ticks of the
// pause. If it is on, the walk resumes on tick 61.
void QuarnStage27::faceAkira() {
    if (++pauseCnt > PAUSE_CNT_MAX2) walkOn();
    if (pauseCnt != PRANKSTER_SCARES) return;
    if (kappaUseFlg) {
        akira_mc.gotoAndStop("FRAME_KIZETSU");
    } else {
        winCard(ScaredByAkira);
        startle();
        gameover();
    }
}

void QuarnStage27::meetGhost() {
    halt(Pause::Ghost);
    oto_mc.show();
    oto_mc.child("_in").gotoAndPlay(2);
}

void QuarnStage27::faceGhost() {
    // Returning ahead of the count freezes the pause for as long as the ghost waits. Otherwise an
    // unbribed ghost scares on tick 96, and a bribed one lets him walk on at tick 157.
    if (ghostWantsStrawberries()) return;
    if (++pauseCnt > PAUSE_CNT_MAX3) walkOn();
    if (pauseCnt == GHOST_SCARES && otoOdokashiFlg) {
        winCard(ScaredByUmbrella);
        playSE(SE_Odokashi);
        playSE(SE_VoiceLaugh);
        startle();
        gameover();
    }
}

void QuarnStage27::lastFrame() {
    winCard(RealGhost);
    child("goast_mc").gotoAndPlay(2);
    playSE(SE_Horror);
    gameclear();
    sh.hide();
}

void QuarnStage27::halt(Pause scarer) {
    pause = scarer;
    // The pauses share one count, which Akira's leaves at 61, so each has to start it afresh.
    pauseCnt = 0;
    showHero("FRAME_DEFAULT");
}

void QuarnStage27::walkOn() {
    pause = Pause::None;
    showHero("FRAME_WALK");
}

void QuarnStage27::startle() {
    startled = true;
    showHero("FRAME_ODOROKI");
}

// The hero's poses all go through here, so that the mask stays on: FRAME_WALK becomes
// FRAME_WALK_KAPPA. A new pose needs a frame under both labels.
void QuarnStage27::showHero(const std::string& label) {
    sh.gotoAndStop(kappaUseFlg ? label + "_KAPPA" : label);
}

bool QuarnStage27::accept(const Drop& drop) {
    if (startled) return false;
    if (drop.is("KUMO", child("kumo_area"))) {
        kumoUseFlg = true;
        yuto_mc.hide();
        child("yuto_mc2").gotoAndPlay(2);
        return true;
    }
    if (drop.is("KAPPA", sh)) {
        // Set ahead of showHero(), which then swaps the present pose for its masked twin without
        // changing what he is doing.
        kappaUseFlg = true;
        showHero(sh.currentLabel());
        return true;
    }
    return (drop.is("NOICHIGO") || drop.is("FLOWERCROWN")) && (giveToCentaur(drop) || giveToGhost(drop));
}

bool QuarnStage27::giveToCentaur(const Drop& gift) {
    // The centaur is asked first about every gift. Refusing during the ghost's pause lets the gift
    // go on to giveToGhost().
    if (pause == Pause::Ghost || !gift.on(child("kenta_area"))) return false;
    centaurGifts.receive(gift);
    centaurGifts.showOn(kenta_mc.child("_in"));
    if (centaurGifts.both()) kenta_mc.gotoAndStop("adorned");
    return true;
}

bool QuarnStage27::giveToGhost(const Drop& gift) {
    if (!otoToujouFlg || otoOdokashiFlg || !gift.on(child("oto_area"))) return false;
    Clip& scare = oto_mc.child("_in._in");
    scare.stop();
    ghostGifts.receive(gift);
    ghostGifts.showOn(scare.child("_in"));
    scare.child("_in.face_mc").gotoAndStop(ghostWantsStrawberries() ? "hungry" : "pleased");

    if (ghostGifts.both()) {
        chase();
    } else if (!ichigoGetFlg) {
        scene.unlockStageMove();  // They grow on the first screen.
    }
    return true;
}

// It blocks the path until it has them, unless they have gone to the centaur.
bool QuarnStage27::ghostWantsStrawberries() const {
    return ghostGifts.crown && !ghostGifts.strawberries && !centaurGifts.strawberries;
}

void QuarnStage27::chase() {
    child("kenta_mc2").gotoAndPlay(2);
    child("kenta_mc2._in").gotoAndPlay(2);
    kenta_mc.hide();
    oto_mc.gotoAndStop("FRAME_NIGERU");
    // The first gift may have unlocked the stage so that the strawberries could be fetched; with
    // both given, that is over.
    scene.lockStageMove();
}

}  // namespace fizzwick
