/*
 * Decides who gets the hot puff on a turning table. Each turn's end updates the roulette's choice,
 * but dropping the item on the table pins the puff chosen at that moment in hotPuff. hasHotPuff
 * prefers the pinned puff to the current choice, and both bunki and lastFrame judge the eaters by
 * it.
 */
#include "quarnstage/QuarnStage7.h"

namespace fizzwick {

namespace {

enum Card { HERO_BURNT, HERO_SPARED, AKIRA_BURNT, YUTO_BURNT };

}  // namespace

void QuarnStage7::_start() {
    RouletteStage::_start();
    onTap(clock_mc, &QuarnStage7::_clock_mc);
}

void QuarnStage7::_clock_mc() {
    // The item is handed out once, and if give fails the flag stays false, so a later tap can try
    // again.
    if (itemGetFlg || selectedFlg || !give("MUSHIMEGANE")) return;
    itemGetFlg = true;
    clock_mc.gotoAndStop(2);
}

bool QuarnStage7::accept(const Drop& drop) {
    if (selectedFlg || !drop.is("MUSHIMEGANE") || !drop.within(table_mc)) return false;
    hotPuff = rooletSelectCnt;
    checkShu();
    return true;
}

void QuarnStage7::turnEnded() {
    rooletSelectCnt = puffAt(arrivingPlace());
    // With a puff pinned, the turn may have brought it to the hero or taken it away, so his look
    // is renewed.
    if (hotPuff) checkShu();
}

void QuarnStage7::checkShu() {
    fkds_mc.child("_in").gotoAndStop(hasHotPuff(hero) ? "FRAME_MUSHI_HOT" : "FRAME_MUSHI_NORMAL");
}

bool QuarnStage7::hasHotPuff(const Eater& eater) const {
    return puffAt(eater.place) == hotPuff.value_or(rooletSelectCnt);
}

void QuarnStage7::bunki() {
    for (const Eater* eater : eaters) {
        if (hasHotPuff(*eater)) eater->clip.gotoAndStop("FRAME_BAD");
    }
    if (hasHotPuff(hero)) playSE(SE_Incorrect);
}

void QuarnStage7::lastFrame() {
    const bool burnt = hasHotPuff(hero) || hasHotPuff(akira) || hasHotPuff(yuto);
    for (const Eater* eater : eaters) {
        // Those who burnt their mouths keep the FRAME_BAD that bunki gave them.
        if (!hasHotPuff(*eater))
            eater->clip.gotoAndStop(burnt || eater == &hero ? "FRAME_GOOD" : "FRAME_GET");
    }
    // If nobody has burnt his mouth, the other two have just helped themselves to the last two puffs.
    foodAt(2).visible = foodAt(3).visible = burnt;
    if (hasHotPuff(hero)) {
        winCard(HERO_BURNT);
        gameover();
        return;
    }
    playSE(SE_Correct);
    winCard(HERO_SPARED);
    if (hasHotPuff(akira)) winCard(AKIRA_BURNT);
    if (hasHotPuff(yuto)) winCard(YUTO_BURNT);
    gameclear();
}

}  // namespace fizzwick
