/*
 * Stages one blow whose target depends on where the melon and the crab were used. accept() sets
 * the poses, startBlow() marks a blow at the hero, and the next update lands it. A blow at the
 * melon goes through akiraHitSuika() and akiraHitSuika2() instead, which set the timeline running
 * to lastFrame().
 */
#include "quarnstage/QuarnStage17.h"

namespace fizzwick {

void QuarnStage17::_start() {
    BeachStage::_start();
    const auto isBusy = [this] { return busy(); };
    onTapUnless(suika_mc, isBusy, [this] { pickUp(suika_mc, "SUIKA"); });
    onTapUnless(kani_mc, isBusy, [this] { pickUp(kani_mc, "KANI"); });
    onCall("akiraAttack", [this] { startBlow(); });
    onCall("akiraKorobuRight", [this] { startBlow(); });
    onCall("akiraHitSuika", [this] { akiraHitSuika(); });
    onCall("akiraHitSuika2", [this] { akiraHitSuika2(); });
}

void QuarnStage17::update() {
    if (blow_ == Blow::Falling) akiraHitSh();
    if (toClearFlg) stepTimeline(Stepping::ThroughLast);
}

bool QuarnStage17::accept(const Drop& drop) {
    // Once the bat is coming down, no drop can take the blow back.
    if (kaniUseFlg || useSuikaFlg || blow_ != Blow::None) return false;
    if (drop.is("SUIKA", sh)) {
        useSuikaFlg = true;
        swing();
        sh.gotoAndStop("FRAME_SUIKA");
    } else if (drop.is("KANI", sh)) {
        kaniUseFlg = true;
        winCard(CARD_CRAB);
        playSE(SE_Boke);
        pinchHero();
    } else if (drop.is("KANI", akira_mc)) {
        kaniUseFlg = true;
        // A melon already picked up is no longer visible, and that decides which way the pinched
        // Akira goes.
        akira_mc.gotoAndStop(suika_mc.visible ? "FRAME_KANI_GOOD" : "FRAME_KANI_BAD");
        playSE(SE_Aseri);
    } else {
        return false;
    }
    return true;
}

// The fade lets one update through, at full white.
void QuarnStage17::startBlow() {
    blow_ = Blow::Falling;
    scene.startFade();
}

void QuarnStage17::akiraHitSh() {
    // Leaving Falling keeps update() from landing the same blow twice.
    blow_ = Blow::Landed;
    if (useSuikaFlg) {
        winCard(CARD_MELON);
        sh.gotoAndStop("FRAME_SUIKA_BAD");
        playSE(SE_Ware);
    } else {
        if (kaniUseFlg) playSE(SE_Clash);
        sh.gotoAndStop("FRAME_BAD");
    }
    akira_mc.gotoAndStop("FRAME_AFTER");
}

void QuarnStage17::akiraHitSuika() {
    suika_mc.gotoAndStop(2);
    playSE(SE_Bosu);
}

void QuarnStage17::akiraHitSuika2() {
    toClearFlg = true;
    // The timeline has stood still until now, since update() steps it only with toClearFlg set; it
    // starts from frame 2.
    frameCnt = 2;
    scene.startFade();
}

void QuarnStage17::lastFrame() {
    winCard(CARD_CLEAR);
    gameclear();
}

}  // namespace fizzwick
