/*
 * Pins the edge cases of the small helpers: text formatting, random numbers, hit tests, gliding
 * and depth sorting. The display tests build a few clips by hand and choose points just inside and
 * just outside a border, so that the expected results tell apart rounding, scaling and edge rules
 * that ordinary points would not.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/util/DepthSort.h"
#include "framework/util/Glide.h"
#include "framework/util/MyFuncs.h"
#include "framework/util/MyUtil.h"
#include "headless/Headless.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace fizzwick {
namespace {

TEST(Utilities, Texts) {
    EXPECT_EQ(MyUtil::trim("\r\n ok \n"), "ok");
    // A tab is not trimmed, and it also shields the space behind it; spaces and line ends are.
    EXPECT_EQ(MyUtil::trim("\t ok "), "\t ok");
    EXPECT_EQ(MyUtil::trim(" \n"), "");
    EXPECT_EQ(MyUtil::numberFormat(999), "999");
    EXPECT_EQ(MyUtil::numberFormat(50000000), "50,000,000");
    EXPECT_EQ(MyUtil::numberFormat(-100000), "-100,000");
    EXPECT_EQ(MyUtil::Han2Zen("第09a关"), "第０９a关");
    // Replaced text is not searched again, or turning `@` into `@@` would never finish. Matches
    // are taken from the left, so in `aaa` the first two letters become `b` and the third stays.
    EXPECT_EQ(MyFuncs::replaceAll("a@b@@", "@", "@@"), "a@@b@@@@");
    EXPECT_EQ(MyFuncs::replaceAll("aaa", "aa", "b"), "ba");
}

TEST(Utilities, RandomNumbersReachBothEndsAndNoFurther) {
    const Headless rig;
    std::set<int> seen;
    // With four values equally likely, the chance that 200 draws miss one is far below one in a
    // billion billion.
    for (int draw = 0; draw < 200; ++draw) seen.insert(MyUtil::xGetRandom(-2, 1));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(Utilities, TheBoxTestIgnoresScaleAndIncludesTheEdges) {
    const Headless rig;
    Clip clip;
    clip.add<Shape>(Rect{-10, -10, 40, 40});
    clip.moveTo(100.9, 200);
    // At half scale the box would end at x 115.9, so the hit at 130.95 shows that the scale is
    // left out. That point even lies a little past the unscaled edge at 130.9, while 131 is a
    // miss.
    clip.setScale(0.5);
    EXPECT_TRUE(MyFuncs::hitTestMCPoint(clip, 90, 190));
    EXPECT_TRUE(MyFuncs::hitTestMCPoint(clip, 130.95, 230));
    EXPECT_FALSE(MyFuncs::hitTestMCPoint(clip, 131, 230));

    Clip line;
    line.add<Shape>(Rect{0, 0, 0.6, 30});
    line.moveTo(100, 200);
    EXPECT_TRUE(MyFuncs::hitTestMCPoint(line, 100.5, 215)) << "a box less than a unit wide keeps its edges";
    EXPECT_FALSE(MyFuncs::hitTestMCPoint(line, 101, 215));
}

TEST(Utilities, ThePictureTestCountsTransparentPixelsOfTheUnscaledPicture) {
    Headless rig;
    Container& stage = rig.runtime.stage();
    Clip& holder = stage.add<Clip>();
    // An empty clip drawn at factor 0.5 gives a fully transparent picture 50 units wide and high.
    // Placed at 200 it covers 200 up to but not including 250; if the scale of 2 counted, it would
    // reach 300 and the point at 260 would hit.
    holder.add<Bitmap>(MyFuncs::movieClipToBitmapData(Clip(), 0, 0, 100, 100, 0.5, true));
    holder.moveTo(200, 200);
    holder.setScale(2);
    EXPECT_TRUE(MyFuncs::hitTestPointAlpha(&holder, {240, 240}, &stage));
    EXPECT_TRUE(MyFuncs::hitTestPointAlpha(&holder, {200, 249.5}, &stage));
    EXPECT_FALSE(MyFuncs::hitTestPointAlpha(&holder, {250, 240}, &stage)) << "just past the last column";
    EXPECT_FALSE(MyFuncs::hitTestPointAlpha(&holder, {240, 250}, &stage));
    EXPECT_FALSE(MyFuncs::hitTestPointAlpha(&holder, {260, 260}, &stage));
    EXPECT_FALSE(MyFuncs::hitTestPointAlpha(nullptr, {240, 240}, &stage));
}

// The game header glides in, and after the last credit leaves by moving up while its glide still steps.
TEST(Utilities, AGlideThatHasLandedLeavesTheObjectAlone) {
    const Headless rig;
    Clip header;
    header.moveTo(0, -200);
    Glide glide({0, 0});
    for (int tick = 0; tick < 48 && !glide.landed(); ++tick) glide.step(header);
    ASSERT_TRUE(glide.landed());
    EXPECT_EQ(header.position(), (Point{0, 0}));

    header.moveBy(0, -12);
    // A landed glide must not pull the header back to its target, so the move of -12 survives this
    // step.
    glide.step(header);
    EXPECT_EQ(header.y(), -12);
}

TEST(Utilities, DepthSortingSettlesByTheSecondCall) {
    const Headless rig;
    Clip street;
    std::vector<DisplayObject*> walkers;
    for (const auto& [name, y] : {std::pair{"A", 4}, {"B", 2}, {"C", 1}, {"D", 3}}) {
        walkers.emplace_back(&street.add<Clip>())->name = name;
        walkers.back()->setY(y);
    }
    // The heights are A 4, B 2, C 1 and D 3. The first call leaves 1, 3, 2, 4, with D and B still
    // the wrong way round; the second puts them right and the third changes nothing.
    for (const char* expected : {"CDBA", "CBDA", "CBDA"}) {
        DepthSort::sortY(walkers, street);
        std::string order;
        for (const auto& child : street.children()) order += child->name;
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
}  // namespace fizzwick
