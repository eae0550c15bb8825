/*
 * Ends a visit at the door according to which of three items is offered, each with its own card.
 * Before that the room can be searched: the sofa has to be moved before the CANDY can be taken,
 * while the FLAG is free. Once an ending has begun, taps and drops no longer count, and the calls
 * registered in the constructor carry it on to a clear or, by way of the itazura clips, to a
 * gameover.
 */
#include "quarnstage/QuarnStage22.h"

#include <utility>

namespace fizzwick {

namespace {

constexpr int CARD_FLAG = 0;
constexpr int CARD_BIG_CANDY = 1;
constexpr int CARD_SMALL_CANDY = 2;

}  // namespace

QuarnStage22::QuarnStage22(Main& application, GameScene& host)
    : TrickOrTreatStage(application, host, 22, "CANDY2") {
    onCall("toClear_2", [this] { gameclear(); });
    onCall("itazura", [this] { itazura(); });
    onCall("itazura_end", [this] { itazura_end(); });
    onCall("itazura_end2", [this] { itazura_end2(); });
}

void QuarnStage22::_start() {
    TrickOrTreatStage::_start();
    // The room counts until a gift has been handed over.
    const auto handedOver = [this] { return endingBegun(); };
    onTapUnless(sofa_mc, handedOver, [this] {
        // exchange sets the flag and returns its old value, so only the first tap plays the clip.
        if (!std::exchange(sofaMoveFlg, true)) sofa_mc.gotoAndPlay(2);
    });
    onTapUnless(child("tokei_mc"), handedOver, [this] {
        if (sofaMoveFlg && bigCandy.visible) pickUp(bigCandy, "CANDY");
    });
    onTapUnless(flag_mc, handedOver, [this] { pickUp(flag_mc, "FLAG"); });
    for (Clip* toy : {&child("kenta_mc"), &child("cussion1"), &child("cussion2")}) {
        // The pointer is captured by value, since the loop variable is gone by the time a tap
        // arrives.
        onTapUnless(*toy, handedOver, [toy] {
            // A toy answers only at rest on frame 1, so a tap cannot restart it halfway.
            if (toy->currentFrame() == 1) toy->gotoAndPlay(2);
        });
    }
}

bool QuarnStage22::accept(const Drop& drop) {
    if (endingBegun() || !offered(drop)) return false;
    if (drop.is("CANDY2")) {
        beginEnding(CARD_SMALL_CANDY);
        guest_mc.gotoAndStop("FRAME_CLEAR");
        guest2_mc.gotoAndStop("FRAME_CLEAR");
        playSE(SE_Correct);
    } else if (drop.is("CANDY")) {
        beginEnding(CARD_BIG_CANDY);
        guest_mc.gotoAndStop("FRAME_BAD1");
    } else if (drop.is("FLAG")) {
        beginEnding(CARD_FLAG);
        guest_mc.gotoAndStop("FRAME_BAD2");
    }
    // This was false on entry, so it now tells whether one of the three items matched; anything
    // else offered is refused.
    return endingBegun();
}

void QuarnStage22::itazura() {
    sh.hide();
    guest_mc.hide();
    child("itazura_mc").gotoAndPlay(2);
}

void QuarnStage22::itazura_end() {
    guest_mc.show();
    guest_mc.gotoAndStop("FRAME_GAMEOVER");
    guest2_mc.gotoAndStop("FRAME_GAMEOVER");
}

// The ghost calls this on every turn of its loop.
void QuarnStage22::itazura_end2() {
    // Without this test each turn would repeat the gameover and its sound.
    if (ended()) return;
    gameover();
    playSE(SE_Boke);
}

}  // namespace fizzwick
