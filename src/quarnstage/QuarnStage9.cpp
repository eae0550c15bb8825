/*
 * Every jump ends in startShOchi(), which picks one of four fall clips from the flags that earlier
 * taps and drops have left. A jump starts with a tap on sh, or with HEBI or STRONGTSUTA dropped on
 * him. The vines come from a side chain: scare off tori_mc, put BANANAS in the nest, and saru_mc
 * shakes them down as it plays. Once set, fallFlg is never cleared, and it blocks further taps and
 * drops.
 */
#include "quarnstage/QuarnStage9.h"

namespace fizzwick {

namespace {

// The order matters, as these values are passed to winCard(): NO_STRING is 0 and VINE_HOLDS is 4.
enum Card { NO_STRING, STRING_LOOSE, STRING_SNAPS, SNAKE, VINE_HOLDS };

struct Fall {
    std::string_view clip;
    Card card;
};

constexpr Fall PLAIN_FALL{"ochi_mc1", NO_STRING};
constexpr Fall LOOSE_FALL{"ochi_mc2", STRING_LOOSE};
constexpr Fall TIED_FALL{"ochi_mc3", STRING_SNAPS};
constexpr Fall VINE_FALL{"ochi_mc4", VINE_HOLDS};

}  // namespace

void QuarnStage9::_start() {
    scene.setItemCtrl();
    const auto falling = [this] { return fallFlg; };
    onTapUnless(sh, falling, &QuarnStage9::startShOchi);
    onTapUnless(lope_mc, falling, &QuarnStage9::_lope_mc);
    onTapUnless(musubu_tap, falling, &QuarnStage9::_musubu_tap);
    onTapUnless(hebi_mc, falling, [this] { pickUp(hebi_mc, "HEBI"); });
    onTapUnless(box_mc, falling, &QuarnStage9::_box_mc);
    onTapUnless(tori_mc, falling, &QuarnStage9::_tori_mc);
    for (Clip* tsuta : tsutas) onTapUnless(*tsuta, falling, [this, tsuta] { _tsuta(*tsuta); });

    // The vines fall in step with the monkey's animation, so these frame numbers must follow it if
    // it is retimed. fall_tsuta() counts from 1.
    saru_mc.onFrame(16, [this] { fall_tsuta(1); });
    saru_mc.onFrame(35, [this] { saruGetBanana(); });
    saru_mc.onFrame(37, [this] { fall_tsuta(2); });
    saru_mc.onFrame(41, [this] { fall_tsuta(3); });
}

void QuarnStage9::_lope_mc() {
    lopeWearFlg = true;
    lope_mc.gotoAndStop("FRAME_WEAR");
    sh.gotoAndStop("FRAME_WEAR");
}

void QuarnStage9::_musubu_tap() {
    lopeMusubiFlg = true;
    lope_mc.child("_in").gotoAndStop("FRAME_AFTER");
}

void QuarnStage9::_box_mc() {
    box_mc.gotoAndStop("FRAME_OPEN");
    ignoreTaps(box_mc);
}

void QuarnStage9::_tori_mc() {
    if (toriTapFlg) return;
    toriTapFlg = true;
    tori_mc.gotoAndStop("FRAME_FLY");
    playSE(SE_Tori);
}

void QuarnStage9::_tsuta(Clip& tsuta) {
    // A vine still hanging only plays its own movement when tapped. After fall_tsuta() has changed
    // its label, a tap picks it up, and three make the strong one.
    if (tsuta.currentLabel() == "FRAME_BEFORE") {
        tsuta.child("_in").gotoAndPlay(2);
    } else if (pickUp(tsuta, "TSUTA")) {
        merge("TSUTA", 3, "STRONGTSUTA");
    }
}

bool QuarnStage9::accept(const Drop& drop) {
    if (fallFlg) return false;
    if (drop.is("HEBI", sh)) {
        // The snake's card is won here because startShOchi() adds a fall card only if the rope is
        // worn too. A snake with the tied rope on wins SNAKE and STRING_SNAPS; a snake alone wins
        // just SNAKE.
        winCard(SNAKE);
        hebiShFlg = true;
        startShOchi();
        return true;
    }
    if (drop.is("STRONGTSUTA", sh) || drop.is("STRONGTSUTA", lope_mc)) {
        lope2Flg = lopeWearFlg = true;
        startShOchi();
        return true;
    }
    // While the bird has not been chased away, the nest refuses the bananas.
    if (!toriTapFlg || !drop.is("BANANAS", torinosu_mc)) return false;
    torinosu_mc.gotoAndStop("FRAME_BANANAS");
    saru_mc.gotoAndPlay(2);
    playSE(SE_Saru);
    return true;
}

void QuarnStage9::startShOchi() {
    fallFlg = true;
    sh.hide();
    lope_mc.visible = !lopeWearFlg;
    scene.lockStageMove();
    // He can be tapped just as the view is leaving him.
    if (scene.stageMoveNo() != 0) scene.moveStage(0);

    // The strong vine outranks the string, and a string counts only when worn. Tied but not worn,
    // it still gives PLAIN_FALL; worn but not tied, LOOSE_FALL.
    const Fall& withString = lopeMusubiFlg ? TIED_FALL : LOOSE_FALL;
    const Fall& withoutVine = lopeWearFlg ? withString : PLAIN_FALL;
    const Fall& fall = lope2Flg ? VINE_FALL : withoutVine;
    Clip& ochi = child(fall.clip);
    ochi.gotoAndPlay(2);
    playSE(SE_Jump);
    if (hebiShFlg) ochi.child("_in").gotoAndStop("FRAME_HEBI");
    // A snake counts as a rope of sorts.
    if (!hebiShFlg || lopeWearFlg) winCard(fall.card);
}

}  // namespace fizzwick
