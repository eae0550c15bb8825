/*
 * Runs a turn-based approach in which each counted action brings the centaur a step nearer, until
 * the last step becomes a kick. The player may act while the timeline is stopped; susumuKenta then
 * takes the controls away and plays the step, and walk gives them back through awaitPlayer. Gifts
 * are kept in the centaur's state, and holding both sets the bush shaking, so that a tap can bring
 * out the one inside. Timeline cues and jumps to labels lead to either ending.
 */
#include "quarnstage/QuarnStage4.h"

namespace fizzwick {

namespace {

enum Card { Kicked, Matchmaker };

constexpr int STEP_MAX = 8;  // This step is the kick.
constexpr int KENTA_WALK_CNT_START = 2;
constexpr int KENTA_WALK_CNT_MAX = 19;
constexpr int FLOWERS_IN_A_CROWN = 3;

// Frames of the stage's timeline.
constexpr int FRAME_OPENING_OVER = 2;
constexpr int FRAME_KICK_OVER = 203;
constexpr int FRAME_HERO_RELIEVED = 294;

}  // namespace

QuarnStage4::QuarnStage4(Main& application, GameScene& host) : QuarnStage(application, host, 4) {
    onFrame(FRAME_OPENING_OVER, [this] { awaitPlayer(); });
    onFrame(FRAME_KICK_OVER, [this] { gameover(); });
    onFrame(FRAME_HERO_RELIEVED, [this] { child("sh").gotoAndStop("relieved"); });
    onCall("kentaLookback", [this] { become(Centaur::LookingBack); });
    onCall("toGameClear", [this] { toGameClear(); });
}

void QuarnStage4::_start() {
    scene.setItemCtrl();
    onTap(bush_mc, &QuarnStage4::_bush_mc);
    onTap(kusa_mc, &QuarnStage4::_kusa_mc);
}

void QuarnStage4::update() {
    // The walk frame advances only when stepTimeline reports true.
    if (stepTimeline() && kentaWalkFlg) walk();
}

void QuarnStage4::walk() {
    // The count starts at 2 and is raised before it is shown, so frames 3 to 19 appear over 17
    // calls. The 18th ends the walk.
    if (kentaWalkCnt < KENTA_WALK_CNT_MAX) {
        kenta_mc.child("_in").gotoAndStop(++kentaWalkCnt);
    } else {
        kentaWalkFlg = false;
        awaitPlayer();
    }
}

void QuarnStage4::awaitPlayer() {
    stopFrame();
    scene.setCtrl();
}

void QuarnStage4::susumuKenta() {
    if (!approaching()) return;
    // Seven calls bring him nearer and raise stepCnt to 7; the eighth finds it there and kicks.
    if (stepCnt == STEP_MAX - 1) {
        become(Centaur::Kicking);
        playFrom("FRAME_GAMEOVER");
        return;
    }
    scene.delCtrl();
    playFrame();
    kentaWalkFlg = true;
    kentaWalkCnt = KENTA_WALK_CNT_START;
    ++stepCnt;
}

void QuarnStage4::onTaken(Item& /*item*/) {
    susumuKenta();
    // Joining flowers costs no step of its own, but picking each of the three has already cost
    // one.
    merge("FLOWER", FLOWERS_IN_A_CROWN, "FLOWERCROWN");
}

void QuarnStage4::_kusa_mc() {
    if (!playersTurn() || kusa_mc.currentLabel() == "open") return;
    kusa_mc.gotoAndStop("open");
    playSE(SE_Bush2);
    susumuKenta();
}

void QuarnStage4::_bush_mc() {
    if (!playersTurn()) return;
    if (bush_stat == Bush::Quiet) {
        bush_mc.child("_in").gotoAndPlay(2);
        playSE(SE_Bush2);
        susumuKenta();
    } else if (bush_stat == Bush::Shaking) {
        // Opening the shaking bush calls no susumuKenta, so this tap can't bring on the kick.
        become(Bush::Open);
        child("mesu_mc").gotoAndStop("out");
        playSE(SE_Bush);
    }
}

bool QuarnStage4::accept(const Drop& drop) {
    if (!playersTurn() || !approaching() || !drop.within(kenta_mc)) return false;
    if (drop.is("NOICHIGO")) {
        become(hasCrown() ? Centaur::WithBoth : Centaur::WithBerries);
    } else if (drop.is("FLOWERCROWN")) {
        become(hasBerries() ? Centaur::WithBoth : Centaur::WithCrown);
    } else {
        return false;
    }
    susumuKenta();
    // The state is read again because the step just taken may have been the kick. In that case he
    // is Kicking, and the bush stays as it was even though he was given both gifts.
    if (chara_kenta_stat == Centaur::WithBoth) become(Bush::Shaking);
    return true;
}

bool QuarnStage4::hasBerries() const {
    return chara_kenta_stat == Centaur::WithBerries || chara_kenta_stat == Centaur::WithBoth;
}

bool QuarnStage4::hasCrown() const {
    return chara_kenta_stat == Centaur::WithCrown || chara_kenta_stat == Centaur::WithBoth;
}

void QuarnStage4::become(Centaur state) {
    // Both answers come from the old state, so they must be taken before it is overwritten. Going
    // from WithCrown to Kicking, he keeps the crown in view and shows no berries.
    const bool hadBerries = hasBerries();
    const bool hadCrown = hasCrown();
    chara_kenta_stat = state;
    kenta_mc.gotoAndStop(static_cast<int>(state));
    if (approaching()) return;
    // He carries his gifts into an ending. The second look back finds him without any: he has handed them
    // over.
    kenta_mc.child("_in.ichigo_mc").visible = hadBerries;
    kenta_mc.child("_in.hana_mc").visible = hadCrown;
}

void QuarnStage4::become(Bush state) {
    bush_stat = state;
    bush_mc.gotoAndStop(static_cast<int>(state));
}

void QuarnStage4::toGameClear() {
    playFrom("FRAME_GAMECLEAR");
    child("deai_eff").gotoAndPlay(2);
}

void QuarnStage4::playFrom(std::string_view label) {
    gotoAndStop(label);
    // The jump changes the clip's frame, and frameCnt has to be brought to the same frame before
    // the timeline plays on.
    frameCnt = currentFrame();
    playFrame();
}

void QuarnStage4::gameover() {
    winCard(Kicked);
    QuarnStage::gameover();
}

void QuarnStage4::lastFrame() {
    winCard(Matchmaker);
    gameclear();
}

}  // namespace fizzwick
