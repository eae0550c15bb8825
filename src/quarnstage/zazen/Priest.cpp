/*
 * Walks a clip to a target in whole steps, one for each call of `step`, and sets the pose that
 * goes with it.
 */
#include "quarnstage/zazen/Priest.h"

#include <cstdlib>

namespace fizzwick {

void Priest::moveOsho(double x, int speed) {
    oshoMoveFlg = true;
    oshoTargetX = static_cast<int>(x);
    const int dx = static_cast<int>(oshoTargetX - clip_.x());
    oshoDefX = dx < 0 ? -speed : speed;
    // Must not be given a speed of 0. For 47 pixels at speed 10 this is 4 steps; the next tick
    // covers the last 7 by setting the target itself.
    stepsLeft_ = std::abs(dx) / speed;
    if (dx != 0) face(dx > 0 ? "FRAME_RIGHT" : "FRAME_LEFT");
}

bool Priest::step() {
    if (!oshoMoveFlg) return false;
    if (stepsLeft_ > 0) {
        --stepsLeft_;
        clip_.moveBy(oshoDefX, 0);
        return false;
    }
    oshoMoveFlg = false;
    clip_.setX(oshoTargetX);
    faceFront();
    return true;
}

void Priest::shout() {
    clip_.gotoAndStop("FRAME_KATSU");
    clip_.child("_in").gotoAndPlay("FRAME_SKIP");
}

void Priest::face(std::string_view facing) {
    clip_.gotoAndStop("FRAME_DEFAULT");
    clip_.child("_in").gotoAndStop(facing);
}

}  // namespace fizzwick
