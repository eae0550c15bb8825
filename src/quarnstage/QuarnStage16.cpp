/*
 * Hands out melons from a stall and lets the player spend them on the hero or on the kendo man.
 * Drops on the hero start Akira's swing, and akiraHitSh() later reads the hero's pose to pick the
 * ending. Feeding counts towards a separate ending, which toTaneBad() finishes.
 */
#include "quarnstage/QuarnStage16.h"

namespace fizzwick {

void QuarnStage16::_start() {
    BeachStage::_start();
    kendo_bad_mc.hide();
    for (int i = 0; i < SUIKA_NUM; ++i) {
        Clip& melon = child("suika" + std::to_string(i));
        onTap(melon, [this, &melon] { _suika(melon); });
    }
    onCall("akiraHitSh", [this] { akiraHitSh(); });
    onCall("toTaneBad", [this] { toTaneBad(); });
}

void QuarnStage16::update() {
    const bool inView = scene.stageMoveNo() == 1;
    // Acts only when the view changes, so the practice clip is not restarted on each update. The
    // flag keeps it from starting again after feedKendo() has hidden it.
    if (toGameOverFlg || inView == suburiFlg) return;
    suburiFlg = inView;
    if (suburiFlg) {
        kendo_mc.gotoAndPlay(2);
    } else {
        kendo_mc.stop();
    }
}

void QuarnStage16::_suika(Clip& melon) {
    // The count drops only when pickUp() succeeds. With 6 to 2 left a tap gives a melon, and with
    // 1 left the helmet, whichever clip is tapped last.
    if (!busy() && pickUp(melon, suikaNokori > 1 ? "SUIKA" : "SUIKAHELMET")) --suikaNokori;
}

void QuarnStage16::_akira_tap() {
    BeachStage::_akira_tap();
    scene.lockStageMove();
}

bool QuarnStage16::accept(const Drop& drop) {
    if (busy()) return false;
    if (drop.is("SUIKA", sh)) {
        swingAt("FRAME_SUIKA");
    } else if (drop.is("SUIKA", kendo_mc)) {
        feedKendo();
    } else if (drop.is("KANI", sh)) {
        pinchHero();
    } else if (drop.is("KANI", akira_mc)) {
        akira_mc.gotoAndStop("FRAME_KANI");
    } else if (drop.is("SUIKAHELMET", sh)) {
        swingAt("FRAME_SUIKAHERU");
    } else {
        return false;
    }
    return true;
}

void QuarnStage16::swingAt(std::string_view heroLabel) {
    swing();
    sh.gotoAndStop(heroLabel);
}

void QuarnStage16::akiraHitSh() {
    // The label set by swingAt() is the only record of what he wears, so it must still be in place
    // when the blow lands.
    if (sh.currentLabel() == "FRAME_SUIKAHERU") {
        winCard(CARD_HELMET);
        sh.gotoAndStop("FRAME_GOOD");
        akira_mc.gotoAndStop("FRAME_JARRED");
        gameclear();
        return;
    }
    const bool melon = sh.currentLabel() == "FRAME_SUIKA";
    sh.gotoAndStop(melon ? "FRAME_SUIKA_BAD" : "FRAME_BAD");
    akira_mc.gotoAndStop("FRAME_AFTER");
    gameover();
    if (melon) playSE(SE_Ware);
}

void QuarnStage16::feedKendo() {
    suikaWare_mc.gotoAndPlay(2);
    // Melons one to five return here; the sixth makes the count 6 and goes on to the seeds.
    if (++kendoSuikaCnt < KENDO_SUIKA_CNT_MAX) return;
    toGameOverFlg = true;
    kendo_mc.hide();
    kendo_mc.stop();
    startClip(kendo_bad_mc);
    scene.lockStageMove();
}

void QuarnStage16::toTaneBad() {
    if (ended()) return;  // Akira, pinched by the crab meanwhile, got there first.
    winCard(CARD_SEEDS);
    scene.moveStage(0);
    sh.gotoAndStop("FRAME_TANEBAD");
    akira_mc.gotoAndStop("FRAME_LAUGH");
    gameover();
}

}  // namespace fizzwick
