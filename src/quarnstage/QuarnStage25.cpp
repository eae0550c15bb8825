/*
 * Lets the player collect ingredients, drop them into the baking and hand something to the guest,
 * whose ending depends on what was given. Taps on the doors and products are wired through
 * cupboards_ and baking_, while accept sorts the drops: CANDY3 on oto_mc first, then gifts to the
 * guest, and the rest goes to the baking. Once an ending has begun, accept refuses every drop.
 */
#include "quarnstage/QuarnStage25.h"

#include <array>

#include "framework/Main.h"

namespace fizzwick {

namespace {

constexpr int CARD_EGGS = 0;
constexpr int CARD_DEATH = 1;
constexpr int CARD_LEAVING = 2;
constexpr int OTO_KAKUSHI_CNT_MAX = 72;

struct Stored {
    std::string_view item;
    std::string_view clip;
    std::string_view door;
};

constexpr std::array<Stored, 4> STORES{{
    {"MILK", "milk_mc", "reizouko_mc.door1"},
    {"BUTTER", "butter_mc", "reizouko_mc.door2"},
    {"KOMUGIKO", "komugiko_mc", "sink_mc.hidari_door"},
    {"TABASCO", "tabasco_mc", "pumpkin_mc"},
}};

}  // namespace

QuarnStage25::QuarnStage25(Main& application, GameScene& host)
    : TrickOrTreatStage(application, host, 25, "CANDY3"),
      cupboards_(*this, *application.soundMaster),
      baking_(*this, [this](std::string_view item) { return give(item); }) {
    cupboards_.addDoor(child("pumpkin_mc"));
    for (const Stored& stored : STORES) cupboards_.keep(child(stored.clip), child(stored.door));
    for (Clip* later : {&child("tamagonage_mc"), &chocopen_mc, &stick_mc}) later->hide();
    onCall("toGameover_2", [this] {
        sh.hide();
        stick_mc.show();
    });
    onCall("toGameover_3", [this] { gameover(); });
}

void QuarnStage25::_start() {
    TrickOrTreatStage::_start();
    // Lends the stage's onTap to the two helpers, so that they can name their own clips and
    // handlers.
    const auto listen = [this](Clip& target, const std::function<void()>& handler) {
        onTap(target, handler);
    };
    cupboards_.forEachDoor(listen);
    baking_.forEachProduct(listen);
    for (const Stored& stored : STORES) {
        // The row is copied into the handler; its string views point at literals, so they stay
        // valid.
        onTap(child(stored.clip), [this, stored] {
            // The clip is released only once the item has really been given; otherwise it remains
            // in its cupboard for another try.
            if (give(stored.item)) cupboards_.release(child(stored.clip));
        });
    }
    onTap(child("sugar_mc"), [this] { pickUp(child("sugar_mc"), "SUGAR"); });
    onTap(chocopen_mc, [this] { pickUp(chocopen_mc, "CHOCOPEN"); });
    onTap(eggKago_mc, &QuarnStage25::_eggKago_mc);
    onTap(oto_mc, &QuarnStage25::_oto_mc);
}

void QuarnStage25::update() {
    // Counts only while he is in this frame; he walks again on the 73rd tick. _oto_mc resets the
    // count, so each tap buys the full time.
    if (oto_mc.currentLabel() == "FRAME_KAKUSHI" && ++otoKakushiCnt > OTO_KAKUSHI_CNT_MAX) {
        oto_mc.gotoAndStop("FRAME_WALK");
    }
    TrickOrTreatStage::update();
}

bool QuarnStage25::accept(const Drop& drop) {
    if (endingBegun()) return false;
    if (drop.is("CANDY3", oto_mc)) {
        // In this frame neither a tap nor the timer in update affects him any more, as both look
        // for other labels.
        oto_mc.gotoAndStop("FRAME_CANDY");
        chocopen_mc.show();
        return true;
    }
    // What is not offered to the guest may still be refused by the baking. A gift is always
    // accepted, since handOver has a branch for any item.
    if (!offered(drop)) return baking_.accept(drop);
    handOver(drop);
    return true;
}

void QuarnStage25::_oto_mc() {
    if (oto_mc.currentLabel() != "FRAME_WALK") return;
    oto_mc.gotoAndStop("FRAME_KAKUSHI");
    otoKakushiCnt = 0;
}

void QuarnStage25::_eggKago_mc() {
    // The basket yields one egg; later taps only anger the guest. A failed give leaves the flag
    // unset, so the next tap tries again.
    if (eggGetFlg) {
        guest_mc.gotoAndStop("FRAME_OKO");
        playSE(SE_VoiceAngry);
    } else {
        eggGetFlg = give("EGG");
    }
}

void QuarnStage25::handOver(const Drop& gift) {
    if (gift.is("DECOCOOKIES")) {
        playEnding(CARD_LEAVING, "guest_saru_mc");
        scene.delCtrl();
    } else if (gift.is("KARADECOCOOKIES")) {
        playEnding(CARD_DEATH, "guest_death_mc");
    } else {
        // Any gift but the two decorated kinds ends here with the same card; plain COOKIES and
        // KARACOOKIES differ from the rest only in the bad_fkds clip that plays.
        const bool onlyUndecorated = gift.is("COOKIES") || gift.is("KARACOOKIES");
        child(onlyUndecorated ? "bad_fkds" : "bad_fkds2").gotoAndPlay(2);
        playEnding(CARD_EGGS, "tamagonage_mc");
        sh.gotoAndStop("FRAME_BAD");
        scene.delCtrl();
    }
}

void QuarnStage25::playEnding(int card, std::string_view clip) {
    beginEnding(card);
    guest_mc.hide();
    eggKago_mc.hide();
    startClip(clip);
}

}  // namespace fizzwick
