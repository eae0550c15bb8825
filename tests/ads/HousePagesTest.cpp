/*
 * Drives the house ad overlay and the app wall against scripted web views, to pin down which pages
 * show, which are given up and which links leave for the browser. A test starts an overlay, lets
 * ticks pass so that its page can complete, then reads the view's state, its loads and the
 * addresses opened. The rectangle ad stands by as the display that must go away under an overlay
 * and come back once it is closed.
 */
#include "ads/AdsRig.h"
#include "ads/Appjisha.h"
#include "ads/Zengamen.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Searches only the direct children of the game and takes the first whose dynamic type fits. A
// missing overlay throws, so the test stops there instead of going on with a reference to nothing.
template <class Overlay>
Overlay& overlayOf(const Main& main) {
    for (const auto& child : main.children()) {
        if (auto* overlay = dynamic_cast<Overlay*>(child.get())) return *overlay;
    }
    throw std::logic_error("the game has no such overlay");
}

TEST(HouseAd, AnErrorPageEndsItForTheRun) {
    for (const char* title : {"", "Not Found", "404", "Error 404", "ページが見つかりません"}) {
        SCOPED_TRACE(title);
        AdsRig game;
        game.rig.webViews.web = [title](const std::string&) { return title; };
        for (int start = 0; start < 2; ++start) {
            overlayOf<Zengamen>(game.main)._start();
            game.tick();
            EXPECT_FALSE(game.ads._is_disp_jishaZengamen());
            EXPECT_FALSE(game.houseView.shown());
        }
        // Two starts make one load, because the second finds the page already written off. An
        // empty title counts as an error page as well.
        EXPECT_THAT(game.houseView.loads, SizeIs(1));
    }
}

TEST(HouseAd, ASlowPageIsGivenUpOnlyForThatStart) {
    AdsRig game;
    auto& overlay = overlayOf<Zengamen>(game.main);
    game.rig.webViews.stalled = true;
    overlay._start();
    game.tick(3 * AdsRig::SECOND);
    EXPECT_FALSE(game.ads._is_disp_jishaZengamen());

    game.rig.webViews.stalled = false;
    overlay._start();
    game.showRectangle();
    game.tick(5 * AdsRig::SECOND);
    EXPECT_TRUE(game.houseView.shown());
    EXPECT_FALSE(game.rectangleView.shown());

    game.tap(overlay.child("haikei.close_btn"));
    EXPECT_FALSE(game.houseView.shown());
    EXPECT_TRUE(game.rectangleView.shown());

    overlay._start();
    EXPECT_TRUE(game.houseView.shown()) << "the page is kept for the next start";
    // One load for the start that stalled and one for the start after it; the third start adds
    // none.
    EXPECT_THAT(game.houseView.loads, SizeIs(2));
}

TEST(AppWall, FillsATallScreenAndClosesTheOtherDisplays) {
    HeadlessOptions options = AdsRig::online();
    options.height = 1400;
    AdsRig game(options);
    game.showRectangle();
    ASSERT_TRUE(game.ads._start_interAdMC());

    game.ads._start_jishaWall();
    game.tick();
    EXPECT_FALSE(game.interstitial.dispFlg);
    EXPECT_FALSE(game.rectangleView.shown());
    EXPECT_THAT(game.wallView.loads,
                ElementsAre(HasSubstr("index_ver3.php?app_id=114&v_no=1.4.0&width=620&height=1040")));
    EXPECT_EQ(game.wallView.viewPort, (Rect{10, 10, 620, 1040}));

    game.tap(overlayOf<Appjisha>(game.main).child("close_btn"));
    EXPECT_FALSE(game.wallView.shown());
    EXPECT_TRUE(game.rectangleView.shown());
}

TEST(AppWall, OnlyWebLinksOfTheHousePageItselfLeave) {
    HeadlessOptions options = AdsRig::online();
    options.settings.outsideAdHost = "partner.test";
    AdsRig game(options);
    game.ads._start_jishaWall();
    game.tick();
    EXPECT_FALSE(game.wallView.follow("https://store.test/by-itself", false));
    EXPECT_FALSE(game.wallView.follow("https://store.test/game"));
    EXPECT_FALSE(game.wallView.follow("file:///etc/passwd"));
    EXPECT_TRUE(game.wallView.follow("https://partner.test/offer"));
    game.tick();
    // The partner's page is in the view by now, so a web link on it is followed in place, while
    // the same kind of link on the house page went to the browser.
    EXPECT_TRUE(game.wallView.follow("https://store.test/other"));
    EXPECT_THAT(game.rig.device.openedUrls, ElementsAre("https://store.test/game"));
}

}  // namespace
}  // namespace fizzwick
