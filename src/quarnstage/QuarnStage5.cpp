/*
 * Sets a pedestrian light against an approaching car. The button starts a count that update
 * advances before it steps the timeline, and the clock toggles stopFrameFlg, which the count never
 * looks at. When the timeline reaches the car's arrival, bunki reads the light once and sends the
 * timeline into the crash or the clear section.
 */
#include "quarnstage/QuarnStage5.h"

namespace fizzwick {

namespace {

enum Card { RunOver, CrossedSafely };

// Frames of the stage's timeline.
constexpr int FRAME_KERB = 39;
constexpr int FRAME_CAR_ARRIVES = 76;
constexpr int FRAME_GAMEOVER = 77;
// The crash section runs from 77 to here, where gameover is called, so it ends just before the
// clear section at 93.
constexpr int FRAME_CRASH_OVER = 92;
constexpr int FRAME_GAMECLEAR = 93;

// Ticks for which the light stays blue after the button, and then yellow.
constexpr int SINGOU_RES_CNT = 36;
constexpr int SINGOU_YELLOW_CNT = 48;
static_assert(SINGOU_RES_CNT + SINGOU_YELLOW_CNT > FRAME_CAR_ARRIVES, "the button alone must not be enough");

}  // namespace

QuarnStage5::QuarnStage5(Main& application, GameScene& host) : QuarnStage(application, host, 5) {
    onFrame(FRAME_KERB, [this] { pose(Hero::Stop); });
    onFrame(FRAME_CAR_ARRIVES, [this] { bunki(); });
    onFrame(FRAME_CRASH_OVER, [this] { gameover(); });
}

void QuarnStage5::_start() {
    scene.setItemCtrl();
    onButton(hokouBtn_mc, &QuarnStage5::_hokouBtn_mc);
    onTap(clock_tap, &QuarnStage5::_clock_tap);
}

void QuarnStage5::update() {
    if (hokouBtnFlg) advanceLight();
    stepTimeline();
}

void QuarnStage5::advanceLight() {
    // This is reached on the tick after the change to red. It takes down the waiting sign and
    // stops the count for good.
    if (singouStat == Light::Red) {
        hokouBtnFlg = false;
        sibaraku_mc.hide();
        return;
    }
    const bool blue = singouStat == Light::Blue;
    // The limit itself still waits, so yellow comes on the 37th tick and red 49 ticks later, on
    // the 86th after the button.
    if (++singouCnt <= (blue ? SINGOU_RES_CNT : SINGOU_YELLOW_CNT)) return;
    singouCnt = 0;
    singouStat = blue ? Light::Yellow : Light::Red;
    singou_mc.gotoAndStop(static_cast<int>(singouStat));
    if (singouStat == Light::Red) playSE(SE_Correct);
}

void QuarnStage5::_hokouBtn_mc() {
    ignoreTaps(hokouBtn_mc);
    hokouBtnFlg = true;
    sibaraku_mc.show();
    playSE(SE_Kachi);
}

void QuarnStage5::_clock_tap() {
    // The flag must be flipped first, because timeLook() reads it for the clips below.
    stopFrameFlg = !stopFrameFlg;
    child("time_eff").gotoAndPlay(stopFrameFlg ? "FRAME_TIMESTOP" : "FRAME_TIMESTART");
    for (const char* path : {"haikei", "car_mc", "jimen_mc", "clock_mc", "sh._in"})
        child(path).gotoAndStop(timeLook());
    playSE(SE_TimeStop);
}

bool QuarnStage5::accept(const Drop& drop) {
    if (!sh.visible || !drop.is("BALL1") || !drop.within(sh)) return false;
    pose(Hero::Ball);
    // The ball may be given while time is stopped, so the new pose has to take on the frozen or
    // running look at once.
    sh.child("_in").gotoAndStop(timeLook());
    sh.child("ball_mc").show();
    return true;
}

void QuarnStage5::bunki() {
    // Time can no longer be toggled once the outcome is being decided.
    clock_tap.hide();
    if (singouStat == Light::Red) {
        frameCnt = FRAME_GAMECLEAR;
        pose(Hero::Stop);
        child("car_mc._in").stop();
        playSE(SE_Brake);
    } else {
        frameCnt = FRAME_GAMEOVER;
        sh.hide();
        child("sh2").gotoAndPlay(2);
        // The hit hero is another clip, so whether he holds the ball has to be copied from the one
        // just hidden.
        child("sh2._in.ball_mc").visible = sh.child("ball_mc").visible;
        playSE(SE_Clash);
    }
}

void QuarnStage5::gameover() {
    winCard(RunOver);
    QuarnStage::gameover();
}

void QuarnStage5::lastFrame() {
    winCard(CrossedSafely);
    gameclear();
    pose(Hero::Safe);
}

void QuarnStage5::pose(Hero state) {
    sh.gotoAndStop(static_cast<int>(state));
}

}  // namespace fizzwick
