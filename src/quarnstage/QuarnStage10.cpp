/*
 * Runs a puzzle of taps and dropped items with three endings. The test paper starts the good one:
 * toClear, called from a clip, lets update step the timeline until lastFrame clears the stage. The
 * recorder and one pull too many start the others. All three go through beginEnding, whose flag
 * makes the taps and accept deaf.
 */
#include "quarnstage/QuarnStage10.h"

namespace fizzwick {

namespace {

enum Card { GHOST_DUET, GEYSER, TEST_FLUSHED };

}  // namespace

void QuarnStage10::_start() {
    scene.setItemCtrl();
    const auto ending = [this] { return endingFlg; };
    onTapUnless(sh, ending, &QuarnStage10::_chara_sh);
    onTapUnless(randoseru_mc, ending, &QuarnStage10::_randoseru_mc);
    onTapUnless(door_tap, ending, &QuarnStage10::_door_tap);
    onTapUnless(roll_tap, ending, &QuarnStage10::_roll_tap);
    onTapUnless(revar_mc, ending, &QuarnStage10::_revar_mc);
    onCall("toClear", [this] { toClear(); });
    onCall("toGameover2_2", [this] { hanako_mc.gotoAndPlay(2); });
}

void QuarnStage10::update() {
    if (toClearFlg) stepTimeline();
}

void QuarnStage10::_roll_tap() {
    roll_tap.gotoAndStop(roll_tap.currentLabel() == "FRAME_OPEN" ? "FRAME_CLOSE" : "FRAME_OPEN");
    playSE(SE_Metal2);
}

void QuarnStage10::_randoseru_mc() {
    // Each tap goes one step further: recorder, open bag, test paper. If the panel is full, the
    // bag stays as it is and the same tap can be tried again.
    if (randoseru_mc.currentLabel() == "FRAME_CLOSE") {
        if (give("TATEBUE")) randoseru_mc.gotoAndStop("FRAME_CLOSE2");
    } else if (randoseru_mc.currentLabel() == "FRAME_CLOSE2") {
        randoseru_mc.gotoAndStop("FRAME_OPEN");
    } else if (!testYoushiGetFlg) {
        testYoushiGetFlg = pickUp(randoseru_mc.child("test_mc"), "TESTYOUSHI");
    }
}

void QuarnStage10::_revar_mc() {
    // The count starts at 1, so four pulls flush and the fifth breaks the lever.
    if (revarTapCnt == REVAR_TAP_CNT_MAX) {
        toGameover1();
        return;
    }
    ++revarTapCnt;
    revar_mc.gotoAndPlay("FRAME_PULL");
    playSE(SE_Water);
}

bool QuarnStage10::accept(const Drop& drop) {
    // Without this, the return at the end would use up whatever is dropped during an ending.
    if (endingFlg) return false;
    if (drop.is("TESTYOUSHI", sh)) {
        beginEnding();
        sh.gotoAndStop("FRAME_ZETSUBOU");
        scene.delCtrl();
    } else if (drop.is("TATEBUE", sh)) {
        toGameover2();
    }
    return endingFlg;
}

void QuarnStage10::beginEnding() {
    endingFlg = true;
    fkds_mc.gotoAndStop(1);
}

void QuarnStage10::toClear() {
    toClearFlg = true;
    // Frame 1 already shows, so the first step goes to frame 2.
    ++frameCnt;
    scene.startFade();
    winCard(TEST_FLUSHED);
}

void QuarnStage10::toGameover1() {
    beginEnding();
    revar_mc.gotoAndPlay("FRAME_BREAK");
    sh.hide();
    benki_mc.hide();
    sh_water_mc.gotoAndPlay(2);
    winCard(GEYSER);
}

void QuarnStage10::toGameover2() {
    beginEnding();
    sh.gotoAndStop("FRAME_TATEBUE");
    winCard(GHOST_DUET);
}

}  // namespace fizzwick
