/*
 * Checks the facing number that a heading gives, then uses two monks of stage 23 and the hero's
 * walk to measure distances. The monk tests move a figure by hand and ask the monk directly, so
 * only the last one runs the clock after setup.
 */
#include "quarnstage/chase/Monk.h"
#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

TEST(HeadingTest, FacingsRunClockwiseFromUp) {
    // Y grows downward, so {0, -9} points up. No movement at all gives 3, the same as right. From
    // 7 to 8 the change comes between 40 and 41 up for 100 left.
    const std::vector<std::pair<Point, int>> cases{
        {{0, -9}, 1}, {{9, -9}, 2},  {{9, 0}, 3}, {{9, 9}, 4},      {{0, 9}, 5},      {{-9, 9}, 6},
        {{-9, 0}, 7}, {{-9, -9}, 8}, {{0, 0}, 3}, {{-100, -40}, 7}, {{-100, -41}, 8}, {{-9, -0.5}, 7}};
    for (const auto& [to, frame] : cases) EXPECT_EQ(Heading({}, to).facing(), frame) << to.x << "," << to.y;
}

class TempleYardTest : public SteppedPlay {
protected:
    void SetUp() override { run("stage 23"); }
};

TEST_F(TempleYardTest, AMonkSeesFor300PixelsAndReachesFor35) {
    const Monk monk(clip("kozouB"), clip("markB"), Monk::Side::Left);
    monk.figure.moveTo(0, 0);
    EXPECT_TRUE(monk.notices({300, 0}));
    EXPECT_FALSE(monk.notices({301, 0}));
    EXPECT_TRUE(monk.catches({35, 0}));
    EXPECT_FALSE(monk.catches({36, 0}));
}

TEST_F(TempleYardTest, AMonkSitsOnlyOnTheCushionItselfAndOnlyOnceItIsOut) {
    Monk monk(clip("kozouA"), clip("markA"), Monk::Side::Right);
    monk.figure.moveTo(monk.mark.position());
    EXPECT_FALSE(monk.takeSeat());
    monk.mark.show();
    monk.figure.moveBy(53, -32);  // Within its box.
    EXPECT_FALSE(monk.takeSeat());
    // This leaves him 41 to the side and level with the mark, which counts as on the cushion.
    monk.figure.moveBy(-12, 32);
    EXPECT_TRUE(monk.takeSeat());
}

TEST_F(TempleYardTest, AWalkEndsShortOfThePond) {
    run("tap 20,796\nwait 40");
    EXPECT_EQ(clip("sh").position(), (Point{200, 796}));
}

}  // namespace
}  // namespace fizzwick
