/*
 * Animates a machine around its resting position and shows its gold capsule at a depth that
 * follows the number of shakes.
 */
#include "quarnstage/toyshop/CapsuleMachine.h"

#include "runtime/display/Clip.h"

namespace fizzwick {

namespace {

constexpr double ROCKING_DEGREES = 2;

}  // namespace

CapsuleMachine::CapsuleMachine(Clip& machine)
    : clip_(machine),
      goldman_mc(machine.child("goldman_mc")),
      kapuseru_mc(machine.child("kapuseru_mc")),
      home_(machine.position()) {}

void CapsuleMachine::jiggle() {
    // The clip's own position remembers the side: from a home of 100 it goes to 101, 99, 101 and
    // so on.
    const int side = clip_.x() > home_.x ? -1 : 1;
    clip_.setX(home_.x + side);
    clip_.setRotation(side * ROCKING_DEGREES);
}

void CapsuleMachine::settle() {
    clip_.moveTo(home_);
    clip_.setRotation(0);
    // Frame 1 is the unshaken state, so the third shake shows frame 4.
    goldman_mc.gotoAndStop(yurashiCnt + 1);
}

void CapsuleMachine::turnCrank() {
    goldman_mc.child("_in").gotoAndPlay(2);
    clip_.gotoAndPlay(2);
}

void CapsuleMachine::dropCapsule(int prizeNo) {
    if (goldIsNext()) goldman_mc.hide();
    kapuseru_mc.show();
    kapuseru_mc.gotoAndStop(prizeNo);
}

void CapsuleMachine::takeCapsule() {
    kapuseru_mc.hide();
}

}  // namespace fizzwick
