/*
 * Runs a chase in which taps steer the hero and two monks go for him when he comes within their
 * notice. Each tick moves the hero, seats the monks, lets B and then A chase, and last rescales
 * and sorts the figures by depth. A catch ends the stage at once. When both monks are seated, the
 * chase gives way to a countdown to the clear, during which the hero glides to a refuge. Separate
 * clips picture the hero in each phase, so his position is handed from one to the next.
 */
#include "quarnstage/QuarnStage23.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/util/DepthSort.h"

namespace fizzwick {

namespace {

Point wholePixels(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

/// The yard recedes toward the hall: whoever stands further up it is drawn smaller.
void recede(Clip& figure) {
    constexpr double FRONT = 796;       // Where the hero starts, at his full size.
    constexpr double SHRINK = 0.00065;  // Of that size, for each pixel further up.
    // At y 796 the scale is 1; at y 396 it is 1 - 400 * 0.00065 = 0.74.
    figure.setScale(1 - (FRONT - figure.y()) * SHRINK);
}

/// Every facing of a figure can stand or run.
void setRunning(const Clip& figure, bool running) {
    figure.child("_in").gotoAndStop(running ? "running" : "standing");
}

}  // namespace

QuarnStage23::QuarnStage23(Main& application, GameScene& host) : QuarnStage(application, host, 23) {
    for (Clip* later : {&kozouA.mark, &sh, &sh_gameover, &sh_clear}) later->hide();
    for (const char* layered : {"sh", "kozouA", "kozouB", "kabe", "kozouB_start_mc", "kozouA_end_mc",
                                "kozouB_end_mc", "ike_mc", "tyre_mc"}) {
        charaArray.push_back(&child(layered));
    }
    onCall("startKozouB", [this] { startKozouB(); });
    // update rescales only the hero and the two chasing monks, so this figure gets its size here,
    // once.
    recede(kozou_start);
}

void QuarnStage23::_start() {
    scene.setItemCtrl();
    onTap(child("tap_area"), [this](const PointerEvent& tap) { input_point(globalToLocal(tap.position)); });
}

void QuarnStage23::input_point(Point target) {
    if (!startShFlg) {
        startShFlg = true;
        sh_stop.hide();
        sh.show();
    }
    const Heading heading(sh.position(), wholePixels(target));
    sh.gotoAndStop(heading.facing());
    // Whole steps only: a distance of 57.9 gives 57 / 10 = 5 steps, each stretched to 11.58 so
    // that the last one lands on the target. Under 10 there are none; he only turns, any walk
    // under way stops, and the return below avoids dividing by zero.
    shStepsLeft = static_cast<int>(heading.distance()) / SH_MOVE_SPEED;
    if (shStepsLeft == 0) return;
    const double steps = shStepsLeft;
    shMove = {heading.dx / steps, heading.dy / steps};
}

void QuarnStage23::update() {
    if (toClearFlg) {
        dodge();
        if (++clearCnt > CLEAR_CNT_MAX) gameclear();
        return;
    }
    // Read before this tick's seating, so the ending starts on the tick after the second monk sits
    // down.
    if (kozouA.seated() && kozouB.seated()) return startClearWait();

    moveHero();
    if (kozouB.takeSeat()) kozouA.mark.show();
    kozouA.takeSeat();
    updateMonkB();
    // Monk B may just have caught the hero; a second catch by monk A would run gameover again.
    if (!ended()) updateMonkA();
    if (ended()) return;

    for (Clip* figure : {&sh, &kozouA.figure, &kozouB.figure}) recede(*figure);
    DepthSort::sortY(charaArray, *this);
    // He is not in charaArray, so the sort does not place him; he is added again after each sort
    // until monk A takes over from him.
    if (!startFlgA) addChild(kozou_start);
}

void QuarnStage23::moveHero() {
    const Point next{sh.x() + shMove.x, sh.y() + shMove.y};
    // An obstacle cancels the rest of the walk, not just this step; he waits where he is for
    // another tap.
    if (hitTestsPoint(next)) shStepsLeft = 0;
    setRunning(sh, shStepsLeft > 0);
    if (shStepsLeft == 0) return;
    sh.moveTo(next);
    --shStepsLeft;
}

void QuarnStage23::updateMonkA() {
    if (!startFlgA && kozouA.notices(sh.position())) {
        startFlgA = true;
        kozouA.figure.show();
        kozou_start.hide();
    }
    // Called even before monk A has started. The hero is then out of his notice, so chase neither
    // moves him nor lets him catch anyone.
    chase(kozouA);
}

void QuarnStage23::updateMonkB() {
    if (startFlgB) return chase(kozouB);
    // The flag plays the entrance clip once. Monk B begins to chase only when startKozouB is
    // called.
    if (kozouStartMCFlg || !child("entrance_area").bounds(*this).contains(sh.position())) return;
    kozouStartMCFlg = true;
    kozouB_start_mc.gotoAndPlay(2);
}

void QuarnStage23::startKozouB() {
    startFlgB = true;
    kozouB.figure.show();
}

void QuarnStage23::chase(Monk& monk) {
    const Point hero = sh.position();
    const bool inRange = monk.notices(hero);
    if (inRange && monk.catches(hero)) return gameover();
    if (monk.seated()) return;
    if (inRange) {
        monk.figure.gotoAndStop(monk.headingTo(hero).facing());
        // A blocked monk stays where he is but still faces the hero and keeps running on the spot.
        if (const Point next = monk.stepToward(hero); !hitTestsPoint(next)) monk.figure.moveTo(next);
    }
    setRunning(monk.figure, inRange);
}

bool QuarnStage23::hitTestsPoint(Point point) const {
    constexpr std::array obstacles{"kabe1", "kabe2", "tyre_hit", "ike_hit"};
    return std::ranges::any_of(obstacles, [&](const char* obstacle) {
        return child(obstacle).bounds(*this).contains(wholePixels(point));
    });
}

void QuarnStage23::replaceHero(Clip& standIn) {
    // Both layers are read before either is changed, because moving one child can shift the other.
    // The scale is set after the move, as it depends on y.
    const int heroLayer = childIndex(sh);
    const int standInLayer = childIndex(standIn);
    setChildIndex(standIn, heroLayer);
    setChildIndex(sh, standInLayer);
    standIn.moveTo(sh.position());
    recede(standIn);
    standIn.show();
    sh.hide();
}

void QuarnStage23::startClearWait() {
    toClearFlg = true;
    kozouA.figure.hide();
    kozouB.figure.hide();
    child("kozouA_end_mc").gotoAndPlay(2);
    child("kozouB_end_mc").gotoAndPlay(2);
    replaceHero(sh_stop);
    sh_stop.gotoAndStop("ducking");
}

// Wherever the chase left him, he must not hide the monks' undoing.
void QuarnStage23::dodge() {
    const Point refuge = child("refuge").position();
    // Each tick covers a quarter of what is left: from 100 away to 75, then 56.25, so he slows
    // down as he arrives.
    sh_stop.moveTo(std::lerp(sh_stop.x(), refuge.x, DODGE_SHARE),
                   std::lerp(sh_stop.y(), refuge.y, DODGE_SHARE));
    recede(sh_stop);
}

void QuarnStage23::gameover() {
    winCard(CARD_CAUGHT);
    QuarnStage::gameover();
    replaceHero(sh_gameover);
    sh_gameover.gotoAndPlay(2);
    for (Monk* monk : {&kozouA, &kozouB}) monk->gloatOver(sh.position());
    child("onlookers").gotoAndStop("FRAME_GAMEOVER");
    playSE(SE_Water4);
}

void QuarnStage23::gameclear() {
    winCard(CARD_CLEAR);
    QuarnStage::gameclear();
    sh_clear.moveTo(sh_stop.position());
    recede(sh_clear);
    sh_clear.show();
    sh_stop.hide();
    child("onlookers").gotoAndStop("FRAME_CLEAR");
}

}  // namespace fizzwick
