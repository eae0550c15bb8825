/*
 * Takes the menu through the title, the stage select, the collection and their pop-ups at five
 * window sizes and checks where things land. The fixture builds a MenuPlayer with a window as
 * large as the test's parameter; the tests tap from screen to screen and hand lists of paths to
 * expectControls, which looks them up in whatever scene is current, so the order of the taps
 * matters. A second test follows a page turn tick by tick.
 */
#include <algorithm>

#include "menus/MenuPlayer.h"

namespace fizzwick {
namespace {

struct Size {
    int width;
    int height;
};

/// Every menu screen, on screens of every shape.
class Layout : public testing::TestWithParam<Size> {
protected:
    // Static, as it runs while the fixture is still being constructed, to initialise player; the
    // test's parameter is already set by then.
    static HeadlessOptions options() {
        HeadlessOptions sized;
        sized.width = GetParam().width;
        sized.height = GetParam().height;
        return sized;
    }

    /// Each control is whole on screen, clear of the others, and what a touch on it reaches.
    void expectControls(const std::vector<std::string>& paths) const {
        const Rect screen = View::visibleArea(GetParam().width, GetParam().height);
        // Boxes of the controls already checked in this call, so that a pair is compared once.
        // Controls from separate calls are not compared with each other.
        std::vector<Rect> taken;
        for (const std::string& path : paths) {
            const Clip& control = player.at(path);
            const Rect box = MenuPlayer::touchBox(control);
            EXPECT_TRUE(control.isShown()) << path;
            // A 100 by 50 box that reaches one unit past the right edge keeps 4950 of its 5000 and
            // fails; the tolerance of 1 leaves room for rounding.
            EXPECT_NEAR(box.intersected(screen).area(), box.area(), 1) << path << " is clipped";
            EXPECT_TRUE(Pointer::targetAt(box.center()).isWithin(control)) << path << " is covered";
            for (const Rect& other : taken) EXPECT_FALSE(box.intersects(other)) << path << " overlaps";
            taken.push_back(box);
        }
    }

    /// The art reaches every edge of the visible area: no black shows there.
    void expectPainted() {
        // In window pixels, as the inset is applied after the mapping. On the very edge, the right
        // and bottom samples could fall just outside the frame.
        constexpr int INSET = 3;
        constexpr int SAMPLES = 20;
        const Image& frame = player.rig.draw();
        const Rect area = player.rig.renderer()
                              .view()
                              .toWindow.map(View::visibleArea(GetParam().width, GetParam().height))
                              .inflated(-INSET);
        for (int i = 0; i <= SAMPLES; ++i) {
            const double x = area.x + area.width * i / SAMPLES;
            const double y = area.y + area.height * i / SAMPLES;
            for (const Point p : {Point{x, area.top()}, Point{x, area.bottom()}, Point{area.left(), y},
                                  Point{area.right(), y}}) {
                // The mask drops the alpha byte, so opaque black fails just as an empty pixel
                // does.
                ASSERT_NE(frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFFU, 0U)
                    << p.x << ", " << p.y;
            }
        }
    }

    MenuPlayer player{options()};
};

TEST_P(Layout, EveryScreenIsWhole) {
    player.haveCleared(8);
    player.haveWon({12, 13, 14});
    player.stm.setDataSceneInitFlg(true);
    // Stage 6 is on the second page (6 / 6 = 1), where both arrows show.
    player.stm.setSelectStageNo(6);

    player.open(SceneClass::Title);
    expectControls({"start_btn"});
    expectPainted();

    player.tap("start_btn");
    player.tick(MenuPlayer::SETTLING_TICKS);
    std::vector<std::string> select{"header_mc.follow_me", "header_mc.data_btn", "header_mc.sound_btn",
                                    "header_mc.jisha_btn", "prev_btn",           "next_btn"};
    for (int stage = 6; stage < 12; ++stage) select.push_back("SelectPanel1.stage" + std::to_string(stage));
    expectControls(select);
    expectPainted();

    player.tapAndWait("header_mc.follow_me");
    expectControls({"followmePop._in.close_btn"});
    player.tapAndWait("followmePop._in.close_btn");

    player.tapAndFollow("header_mc.data_btn");
    player.tapAndWait("next_btn");
    std::vector<std::string> collection{"header_mc.back_btn", "prev_btn", "next_btn"};
    for (int icon = 0; icon < 12; ++icon) collection.push_back("DataPanel1.icon" + std::to_string(icon));
    expectControls(collection);
    expectPainted();

    player.tapAndWait("DataPanel1.icon1");
    expectControls({"collectionPop.prev_btn", "collectionPop.next_btn", "collectionPop.share_btn"});
}

// A page turn slides the next page in as the last goes out: the screen never empties, nor does the
// incoming page start far beyond the edge, on a screen wider than what is painted.
TEST_P(Layout, APageTurnKeepsTheScreenCovered) {
    player.haveCleared(8);
    player.stm.setSelectStageNo(0);
    player.reachSelect();
    const Rect screen = View::visibleArea(GetParam().width, GetParam().height);
    // A hidden page counts as 0, and so does one that lies wholly beyond the screen.
    const auto shownWidth = [&](const std::string& page) {
        return player.sees(page) ? std::max(0.0, player.at(page).globalBounds().intersected(screen).width)
                                 : 0.0;
    };
    const double whole = shownWidth("SelectPanel0");
    ASSERT_GT(whole, 0);

    player.tap("next_btn");
    // If the page at rest covers 600 units, the two together must cover 540 at each of these
    // ticks; a gap between them takes from the sum.
    for (int tick = 1; tick <= 8; ++tick) {
        player.tick(1);
        EXPECT_GE(shownWidth("SelectPanel0") + shownWidth("SelectPanel1"), whole * 0.9) << "tick " << tick;
    }
    EXPECT_EQ(shownWidth("SelectPanel0"), 0);
    EXPECT_NEAR(shownWidth("SelectPanel1"), whole, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{1080, 1920}, Size{1080, 2340},
                                         Size{1280, 720}),
                         [](const auto& run) {
                             // googletest wants letters, digits and underscores in these names,
                             // hence 640x960.
                             return std::to_string(run.param.width) + "x" + std::to_string(run.param.height);
                         });

}  // namespace
}  // namespace fizzwick
