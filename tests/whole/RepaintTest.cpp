// A frame is painted only where it differs from the last. On the stages themselves, played through, that
// must come to the very pixels of the frame painted whole.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "runtime/Runtime.h"
#include "runtime/draw/Renderer.h"
#include "runtime/ports/Device.h"
#include "support/Fixtures.h"
#include "support/ShippedGame.h"
#include "walk/Monkey.h"
#include "walk/Player.h"

namespace fizzwick::walk {
namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int EVERY = 5;  // Frames painted in part between two compared.

constexpr int MONKEY_TICKS = 2500;

/// Paints each frame in part, and now and then the same frame whole as well: the first failure for each, at
/// most a few.
class Comparison final {
public:
    explicit Comparison(Game& game) : rig_(game.rig) {
        // Art painted from a bitmap of another size while a frame is short of time is another matter.
        rig_.renderer().setRasterBudget(std::numeric_limits<double>::infinity());
        ended_ = game.ticked.connect([this] { compare(); });
    }

    int frames() const { return frame_; }

private:
    void compare() {
        const Image& painted = rig_.draw();
        if (++frame_ % EVERY != 0) return;
        Renderer whole(rig_.renderer().view());
        whole.draw(runtime().stage());
        const auto bytes = static_cast<std::size_t>(painted.stride()) * painted.height();
        if (std::memcmp(painted.data(), whole.frame().data(), bytes) != 0 && differing_++ < 3)
            ADD_FAILURE() << "frame " << frame_ << " differs";
    }

    Headless& rig_;
    Connection ended_;
    int frame_ = 0;
    int differing_ = 0;
};

class Repaint : public testing::TestWithParam<int> {};

TEST_P(Repaint, AStagePaintedInPartEqualsItPaintedWhole) {
    const std::vector<Play> plays = readStagePlays(testFile("walkthroughs")).at(GetParam());
    const Play* clearing = clearingPlay(plays);
    ASSERT_NE(clearing, nullptr);
    Player player(*clearing, {.width = WIDTH, .height = HEIGHT});
    const Comparison comparison(player.game());
    player.run();
    EXPECT_GT(comparison.frames(), 50);
}

// Random play reaches the menus, the pop-ups and the ads as well, on each kind of device.
class RandomRepaint : public testing::TestWithParam<Platform> {};

TEST_P(RandomRepaint, RandomPlayPaintedInPartEqualsItPaintedWhole) {
    Monkey monkey({.width = 640, .height = 960, .platform = GetParam(), .seed = 7}, -1);
    const Comparison comparison(monkey.game());
    EXPECT_NO_THROW(monkey.play(MONKEY_TICKS)) << monkey.whereabouts();
}

std::string deviceName(const testing::TestParamInfo<Platform>& device) {
    for (const auto& [name, platform] : platformsByName()) {
        if (platform == device.param) return name;
    }
    return "unnamed";
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, RandomRepaint,
                         testing::Values(Platform::Desktop, Platform::Ios, Platform::Android,
                                         Platform::Windows),
                         deviceName);

INSTANTIATE_TEST_SUITE_P(EveryStage, Repaint, testing::Range(0, shipped::STAGES));

}  // namespace
}  // namespace fizzwick::walk
