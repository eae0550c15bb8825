#include <gmock/gmock.h>

#include <stdexcept>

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

}  // namespace
}  // namespace fizzwick
