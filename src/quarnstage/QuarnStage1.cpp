/*
 * Lets the player take one of three umbrellas while two passers-by carry off the rest. onTaken
 * pairs them up and starts the walk, which update moves on each tick until both are out of view.
 * accept puts the choice into the hero's current frame, where isSheltered and soak read it back.
 */
#include "quarnstage/QuarnStage1.h"

namespace fizzwick {

QuarnStage1::QuarnStage1(Main& application, GameScene& host)
    : RainStage(application, host, 1, CHARA_SH_ATARI_WIDTH) {
    for (const PasserBy& mobu : charaMobuArray) mobu.clip.hide();
}

void QuarnStage1::onTaken(Item& item) {
    for (Clip* umbrella : {&kasa_yellow, &kasa_red, &kasa_green}) umbrella->setTouchable(false);
    // Yellow taken leaves green and red, red leaves yellow and green, green leaves yellow and red,
    // so the two never chase the same one.
    charaMobuArray[0].umbrella = &item == &kasa_yellow ? &kasa_green : &kasa_yellow;
    charaMobuArray[1].umbrella = &item == &kasa_red ? &kasa_green : &kasa_red;
    startMobuFlg = true;
    for (const PasserBy& mobu : charaMobuArray) startClip(mobu.clip);
}

void QuarnStage1::update() {
    if (!startMobuFlg) return;
    bool allGone = true;
    for (const auto& [mobu, umbrella] : charaMobuArray) {
        mobu.moveBy(MOBU_SPEED, 0);
        allGone = allGone && mobu.bounds(*this).left() >= viewRight();
        if (!mobu.hitTestObject(*umbrella)) continue;
        Clip& hand = mobu.child("kasa_mc");
        hand.show();
        hand.addChild(*umbrella);
        umbrella->moveTo(0, 0);
    }
    if (!allGone) return;
    startMobuFlg = false;
    for (const PasserBy& mobu : charaMobuArray) {
        mobu.clip.gotoAndStop(1);
        mobu.clip.hide();
    }
}

bool QuarnStage1::accept(const Drop& drop) {
    if (!drop.within(sh)) return false;
    if (drop.is("KASA_YELLOW_S")) {
        openUmbrella(CHARA_SH_STAT_KASA_YELLOW);
        winCard(CARD_YELLOW);
    } else if (drop.is("KASA_RED")) {
        openUmbrella(CHARA_SH_STAT_KASA_RED);
        winCard(CARD_RED);
    } else if (drop.is("KASA_GREEN")) {
        openUmbrella(CHARA_SH_STAT_KASA_GREEN);
    } else {
        return false;
    }
    return true;
}

// Red in hand is frame 3, and 3 - 1 + 5 is 7, the soaked red one. Green would give 8,
// CHARA_SH_STAT_GOOD, so this must not run while isSheltered holds.
void QuarnStage1::soak() {
    // The soaked frames come in the same order as the dry ones.
    sh.gotoAndStop(sh.currentFrame() - CHARA_SH_STAT_DEFAULT + CHARA_SH_STAT_FAIL);
    gameover();
}

void QuarnStage1::stayDry() {
    sh.gotoAndStop(CHARA_SH_STAT_GOOD);
    winCard(CARD_DRY);
    gameclear();
}

}  // namespace fizzwick
