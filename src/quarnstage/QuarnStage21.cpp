/*
 * Sets a big peach drifting down the river against the time the player needs to feed the oni. Taps
 * on the tree release small peaches; getMinimomo counts each one the oni takes, and getMinimomo2
 * shows them in the tub and sends him off once there are three. If the big peach reaches his mark
 * first, he carries that away instead and takes no more small ones. The stage itself ends through
 * the calls toClear and toGameover.
 */
#include "quarnstage/QuarnStage21.h"

namespace fizzwick {

namespace {

enum Card { Carved, FloatedPast };

constexpr int MINIMOMO_CNT_MAX = 3;
constexpr double NAGARE_SPEED = 2.5;

// Marks that the big peach passes on its way down.
constexpr double SH_TOUKA_Y_LINE = 100;
// From this mark to the next is 200, which at 2.5 a turn gives 80 turns of waiting.
constexpr double ONI_TAIKI_Y_LINE = 450;
constexpr double ONI_GET_Y_LINE = 650;

std::string minimomo(int index) {
    return "minimomo" + std::to_string(index);
}

}  // namespace

void QuarnStage21::_start() {
    scene.setItemCtrl();
    onTap(momonoki_mc, &QuarnStage21::_momonoki_mc);
    // A peach that is taken vanishes; one that is refused stays in view.
    onCall("getMinimomo", [this](Clip& peach) { peach.visible = !getMinimomo(); });
    onCall("getMinimomo2", [this] { getMinimomo2(); });
    onCall("toClear", [this] { toClear(); });
    onCall("toGameover", [this] { gameover(); });
}

// The river goes on flowing after the clear.
void QuarnStage21::play_loop() {
    if (oniStat != Oni::CarryingPeach) {
        momo_mc.moveBy(0, NAGARE_SPEED);
        // The flag lets the clip start once; without it every turn past the line would send it
        // back to frame 2.
        if (!shToukaFlg && momo_mc.y() >= SH_TOUKA_Y_LINE) {
            shToukaFlg = true;
            momo_mc.gotoAndPlay(2);
        }
    }
    QuarnStage::play_loop();
}

void QuarnStage21::update() {
    if (oniStat == Oni::Washing && momo_mc.y() >= ONI_TAIKI_Y_LINE) become(Oni::Waiting);

    // A small peach can move him from Washing straight to PickingUp, so both states count.
    // CarryingTub does not, which lets the big peach float by.
    const bool atTheBank = oniStat == Oni::Waiting || oniStat == Oni::PickingUp;
    if (atTheBank && momo_mc.y() >= ONI_GET_Y_LINE) {
        become(Oni::CarryingPeach);
        momo_mc.hide();
    }
}

void QuarnStage21::_momonoki_mc() {
    momonoki_mc.gotoAndPlay(2);
    // Releases minimomo0, 1 and 2 in turn; further taps still play the tree but drop nothing.
    if (minimomoCnt < MINIMOMO_CNT_MAX) child(minimomo(minimomoCnt++)).gotoAndPlay(2);
}

bool QuarnStage21::getMinimomo() {
    if (oniStat == Oni::CarryingPeach) return false;
    become(Oni::PickingUp);
    oni_mc.child("_in").gotoAndPlay(2);
    ++minimomoGetCnt;
    return true;
}

// One scoop may bring in several peaches, when they arrive close together.
void QuarnStage21::getMinimomo2() {
    for (int i = 0; i < minimomoGetCnt; ++i) oke_mc.child(minimomo(i)).show();
    if (minimomoGetCnt < MINIMOMO_CNT_MAX) return;
    become(Oni::CarryingTub);
    oke_mc.hide();
}

void QuarnStage21::toClear() {
    momo_mc.child("_in").gotoAndStop("FRAME_CLEAR");
    gameclear();
}

void QuarnStage21::gameover() {
    winCard(Carved);
    QuarnStage::gameover();
}

void QuarnStage21::gameclear() {
    winCard(FloatedPast);
    QuarnStage::gameclear();
}

void QuarnStage21::become(Oni state) {
    oniStat = state;
    oni_mc.gotoAndStop(static_cast<int>(state));
}

}  // namespace fizzwick
