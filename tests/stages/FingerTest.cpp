#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "SteppedPlay.h"
#include "runtime/display/Shape.h"

namespace fizzwick {
namespace {

using FingerAim = SteppedPlay;

// The walks' finger aims at what a player sees of a target: one covered but for a strip is refused, however
// large its touch box.
TEST_F(FingerAim, RefusesATargetThatShowsLessThanAFingertip) {
    run("stage 28\nawait stageTitle_mc hidden");
    Container& stage = walk::Game::play().stage();
    const Rect box = clip("kasai_btn").hitArea->globalBounds();
    Shape& cover = stage.add<Shape>(Rect{box.x - 4, box.y - 4, box.width + 8, box.height - 4});
    EXPECT_THAT([&] { run("tap kasai_btn"); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::HasSubstr("leaves a finger too little room")));
    stage.removeChild(cover);
    run("tap kasai_btn");
}

// A point given by its place is pressed only where the window shows: beyond it lies another screen of a stage
// that pans, which no finger can reach from this one.
TEST_F(FingerAim, RefusesAPlaceOffTheScreen) {
    run("stage 14\nawait stageTitle_mc hidden");
    for (const char* place : {"-146,586", "700,586", "320,-40", "320,1100"}) {
        EXPECT_THAT([&] { run(std::string("tap ") + place); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is off the screen")))
            << place;
    }
    run("tap 320,586");
}

}  // namespace
}  // namespace fizzwick
