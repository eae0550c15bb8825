#include <utility>
#include <vector>

#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

class ToyShopTest : public SteppedPlay {
protected:
    /// Runs to the tick of the shopkeeper's first warning, which is tick 72 of his timetable.
    void SetUp() override { run("stage 26\nawait oyaji_mc FRAME_YOKOKU"); }
    static bool staring() { return clip("oyaji_mc").currentLabel() == "FRAME_KANSHI"; }
};

TEST_F(ToyShopTest, WatchesASecondApartRunTogetherAndTheTimetableComesRoundAgain) {
    std::vector<std::pair<int, int>> stares;
    for (int tick = 73; tick < 1600; ++tick) {
        const bool before = staring();
        run("wait 1");
        if (staring() && !before) stares.emplace_back(tick, tick);
        if (staring()) stares.back().second = tick;
    }
    const std::vector<std::pair<int, int>> expected{{89, 107},    {209, 275},   {329, 347},   {425, 443},
                                                    {497, 587},   {665, 683},   {785, 803},   {857, 875},
                                                    {1121, 1139}, {1169, 1187}, {1337, 1355}, {1530, 1548}};
    EXPECT_EQ(stares, expected);
}

// The second watch goes live on tick 209, and a shake is exposed on the 17 ticks after its tap.

TEST_F(ToyShopTest, AShakeThatEndsJustBeforeHeLooksIsSafe) {
    run("wait 119\ntap gacha1\nwait 30");
    EXPECT_EQ(clip("sh").currentLabel(), "FRAME_DEFAULT");
}

TEST_F(ToyShopTest, AShakeOneTickLaterIsCaught) {
    run("wait 120\ntap gacha1\nexpect gameover 7");
}

}  // namespace
}  // namespace fizzwick
