// A frame is painted only where it differs from the last. On the stages themselves, played through, that
// must come to the very pixels of the frame painted whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "runtime/Runtime.h"
#include "runtime/draw/Renderer.h"
#include "walk/Player.h"

namespace fizzwick::walk {
namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int EVERY = 5;  // Frames painted in part between two compared.

class Repaint : public testing::TestWithParam<int> {};

TEST_P(Repaint, AStagePaintedInPartEqualsItPaintedWhole) {
    const std::vector<Play> plays = readStagePlays("tests/walkthroughs").at(GetParam());
    const auto clearing =
        std::ranges::find_if(plays, [](const Play& play) { return play.endsWith("expect clear"); });
    ASSERT_NE(clearing, plays.end());
    Player player(*clearing, {.width = WIDTH, .height = HEIGHT});
    Headless& rig = player.game().rig;
    // Art painted from a bitmap of another size while a frame is short of time is another matter.
    rig.renderer().setRasterBudget(std::numeric_limits<double>::infinity());
    int frame = 0;
    int differing = 0;
    const auto ended = player.game().ticked.connect([&] {
        const Image& painted = rig.draw();
        if (++frame % EVERY != 0) return;
        Renderer whole(rig.renderer().view());
        whole.draw(runtime().stage());
        const auto bytes = static_cast<std::size_t>(painted.stride()) * painted.height();
        if (std::memcmp(painted.data(), whole.frame().data(), bytes) != 0 && differing++ < 3)
            ADD_FAILURE() << "frame " << frame << " differs";
    });
    player.run();
    EXPECT_GT(frame, 50);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Repaint, testing::Range(0, 31));

}  // namespace
}  // namespace fizzwick::walk
