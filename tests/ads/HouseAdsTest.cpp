/*
 * Checks the game's own ads, the cartoon that stands in for a reward video and the banner, on a
 * simulated clock. CartoonRig starts a cartoon and counts the rewards its callback brings, while
 * the tests advance time and look at the music, the tick rate and the stage. Durations are
 * bracketed: nothing yet after five seconds, done after six.
 */
#include "ads/AdsRig.h"
#include "ads/VideoRewardsPlus.h"

namespace fizzwick {
namespace {

constexpr int SECOND = AdsRig::SECOND;

struct CartoonRig : AdsRig {
    // Takes the place of the default online() options, so no content server or ad script is set.
    explicit CartoonRig(Platform platform = Platform::Desktop) : AdsRig({.platform = platform}) {}

    int rewards = 0;
    // A fault reported by the runtime while the rig lives fails the test.
    Connection faults = rig.runtime.faulted.connect([](const std::string& fault) { ADD_FAILURE() << fault; });

    Clip* cartoon() { return rig.runtime.stage().find("house_ad"); }
    void play() {
        ASSERT_TRUE(main.videoRewards->playAd([this](bool) { ++rewards; }));
        tick();
    }
};

TEST(HouseCartoon, EachEarnsTheRewardInAboutFiveSecondsWhileTheGameStandsStill) {
    for (const Platform platform : {Platform::Desktop, Platform::Ios, Platform::Android}) {
        CartoonRig game(platform);
        for (int video = 1; video <= 3; ++video) {
            game.play();
            game.tick(5 * SECOND);
            // The game's rate is zero, yet tick() still moves the cartoon on.
            EXPECT_EQ(game.rig.runtime.tickRate(), 0);
            EXPECT_FALSE(game.musicPlays());
            game.tick(SECOND);
            EXPECT_EQ(game.rewards, video);
            EXPECT_EQ(game.cartoon(), nullptr);
            EXPECT_EQ(game.rig.runtime.tickRate(), Main::DEFALT_FPS);
            EXPECT_TRUE(game.musicPlays());
        }
    }
}

TEST(HouseCartoon, SkippingEarnsNothing) {
    CartoonRig game;
    game.play();
    game.tick(4 * SECOND);
    game.tap(game.cartoon()->child("close_btn"));
    // Nine seconds in all, longer than a whole cartoon, so a reward that was merely late would
    // show up too.
    game.tick(5 * SECOND);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_TRUE(game.musicPlays());
    EXPECT_TRUE(game.ads.isVideoReady());
}

TEST(HouseCartoon, WaitsInTheBackgroundAndKeepsTheGameAsleepOnReturn) {
    CartoonRig game;
    game.play();
    game.rig.native.phone.setForeground(false);
    // Longer than the cartoon lasts. Had it run on unseen, the reward would be there on return;
    // instead it takes about six seconds in the foreground.
    game.tick(10 * SECOND);
    game.rig.native.phone.setForeground(true);
    game.tick(SECOND);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_FALSE(game.musicPlays());
    game.tick(5 * SECOND);
    EXPECT_EQ(game.rewards, 1);
}

TEST(HouseBanner, FillsOnlyWhenSwitchedOnAndLiesOnScreenBelowTheGame) {
    for (const auto& [width, height] : {std::pair{640, 960}, {1080, 1920}, {768, 1024}, {600, 1400}}) {
        HeadlessOptions options{.width = width, .height = height};
        options.settings.houseAds = true;
        AdsRig game(options);
        game.ads.initBanner([&] { game.ads.showBanner(); });
        game.tick();

        const Clip& banner = game.rig.runtime.stage().child("banner_strip.banner");
        const double top = banner.localToGlobal({}).y;
        EXPECT_TRUE(banner.isShown());
        EXPECT_GE(top, Main::stageHeight - game.main.stdY);
        // The banner's lower edge meets the bottom of the visible area exactly, whatever the
        // screen's shape.
        EXPECT_DOUBLE_EQ(top + View::BANNER_HEIGHT, game.rig.renderer().view().area.bottom());
        game.ads.hideBanner();
        EXPECT_FALSE(banner.isShown());
    }

    // With houseAds left at its default neither kind loads: the banner's callback fails the test
    // if it is called, and there is no interstitial to show.
    AdsRig game({.platform = Platform::Android});
    game.ads.initBanner([] { FAIL() << "a banner loaded"; });
    game.ads.initIntersitial();
    game.tick(SECOND);
    EXPECT_FALSE(game.ads.showIntersitial([] {}));
}

}  // namespace
}  // namespace fizzwick
