/*
 * Runs the walk as a timeline whose frame callbacks stop the hero, test whether he is suited and
 * pose the other clips. Between stops, taps and drops choose the ending: accept() starts the
 * pebble or the smoke, _sh_tap() resumes the walk, and handlers registered by name carry each
 * chain to its end. The choices meet in committed() and henshinStat. Neither flag behind
 * committed() is cleared again here, so the first decision stands.
 */
#include "quarnstage/QuarnStage14.h"

namespace fizzwick {

void QuarnStage14::_start() {
    sh.gotoAndStop("FRAME_WALK");
    scene.setItemCtrl();
    susumu_btn.hide();
    scriptWalk();

    // A function rather than a value, because both flags are still false at this point and change
    // only during play.
    const auto settled = [this] { return committed(); };
    onTapUnless(susumu_btn, settled, &QuarnStage14::_sh_tap);
    onTapUnless(yousei_mc, settled, &QuarnStage14::_yousei_mc);
    onTapUnless(child("door_mc"), settled, [this] { house_mc.child("_in").gotoAndPlay(2); });
    onTapUnless(hachinosu_mc, settled, [this] {
        if (hachinosu_mc.currentLabel() == "FRAME_DEFAULT") hachinosu_mc.child("_in").gotoAndPlay(2);
    });
    onTapUnless(kemuri_mc, settled, [this] {
        if (pickUp(kemuri_mc, "KEMURI")) kemuri_mc.stop();
    });

    onCall("touseki", [this] { child("touseki_mc").gotoAndPlay(2); });
    onCall("breakHachinosu", [this] { hachinosu_mc.gotoAndStop("FRAME_HONEY"); });
    onCall("toujouKuma", [this] { toujouKuma(); });
    onCall("toGameOver_kuma", [this] { toGameOver_kuma(); });
    onCall("toGameOver_hachi", [this] { gameover(); });
    onCall("toujouYousei", [this] { toujouYousei(); });
    onCall("henshin", [this] { henshin(); });
}

void QuarnStage14::scriptWalk() {
    onFrame(46, [this] {
        stopFrame();
        sh.gotoAndStop("FRAME_STAND");
        susumu_btn.show();
    });
    onFrame(86, [this] {
        // Unsuited, the nest is left alone here and bunki() deals with it 14 frames later.
        if (!suited()) return;
        hachinosu_mc.gotoAndStop("FRAME_TAKARU2");
        playSE(SELOOP_Bees);
    });
    onFrame(100, [this] { bunki(); });
    onFrame(160, [this] { scene.moveStage(-1); });
    onFrame(297, [this] { houseTouchaku(); });
}

void QuarnStage14::_sh_tap() {
    // Setting off in the middle of the change would let henshin() unlock the stage and replace the
    // walking pose.
    if (!stopFrameFlg || henshinStat == Henshin::Changing) return;
    susumuTapFlg = true;
    susumu_btn.hide();
    playFrame();
    sh.gotoAndStop(suited() ? "FRAME_BOUGO_WALK" : "FRAME_WALK");
    scene.lockStageMove();
    // The outcome is already fixed: once susumuTapFlg is set the fairy no longer answers taps, so
    // he cannot become suited on the way.
    if (!suited()) winCard(CARD_SWARM);
}

// He is under the nest.
void QuarnStage14::bunki() {
    if (suited()) {
        sh.child("bees_mc").gotoAndPlay(2);
        return;
    }
    // Nothing after this restarts the timeline, so frames 160 and 297 are reached only in the
    // suit.
    stopFrame();
    hachinosu_mc.gotoAndStop("FRAME_TAKARU1");
    sh.gotoAndStop("FRAME_STAND");
}

void QuarnStage14::houseTouchaku() {
    house_mc.gotoAndStop("FRAME_OPEN");
    playSE(SE_Splay);
    child("bba_mc").gotoAndPlay(2);
}

void QuarnStage14::lastFrame() {
    winCard(CARD_CLEAR);
    gameclear();
    sh.gotoAndStop("FRAME_GOOD");
    stopSE(SELOOP_Bees);
}

bool QuarnStage14::accept(const Drop& drop) {
    // Smoke after the throw would replace the falling nest, and the bear would never come.
    if (!stopFrameFlg || committed() || henshinStat == Henshin::Changing) return false;
    if (drop.is("ISHIKORO", hachinosu_mc) || drop.is("ISHIKORO", sh)) {
        startTouseki();
    } else if (drop.is("KEMURI", hachinosu_mc) && !suited()) {
        hachinosu_mc.gotoAndStop("FRAME_IBUSU");
    } else {
        return false;
    }
    susumu_btn.hide();
    return true;
}

void QuarnStage14::startTouseki() {
    // Makes committed() true, which shuts out further taps and drops while the throw plays.
    tapCancelFlg = true;
    scene.lockStageMove();
    sh.gotoAndStop(suited() ? "FRAME_BOUGO_TOUSEKI" : "FRAME_TOUSEKI");
}

void QuarnStage14::toujouKuma() {
    child("kuma_mc").gotoAndPlay(2);
    sh.gotoAndStop(suited() ? "FRAME_BOUGO" : "FRAME_STAND");
}

void QuarnStage14::toGameOver_kuma() {
    winCard(CARD_BEAR);
    gameover();
    sh.gotoAndStop(suited() ? "FRAME_BOUGO_BAD" : "FRAME_BAD");
}

void QuarnStage14::toujouYousei() {
    yousei_mc.gotoAndPlay(2);
    // The pebble can still be thrown after the smoke, so she may appear when the ending is
    // settled. The button then stays hidden.
    susumu_btn.visible = !committed();
}

void QuarnStage14::_yousei_mc() {
    // A second tap would restart the change. Until henshin() ends it, accept() and _sh_tap()
    // refuse as well.
    if (henshinStat != Henshin::Plain) return;
    henshinStat = Henshin::Changing;
    yousei_mc.child("_in").gotoAndPlay(2);
    scene.lockStageMove();
    susumu_btn.hide();
}

void QuarnStage14::henshin() {
    henshinStat = Henshin::Suited;
    sh.gotoAndStop("FRAME_BOUGO");
    scene.unlockStageMove();
    susumu_btn.show();
}

}  // namespace fizzwick
