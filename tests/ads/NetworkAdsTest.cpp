/*
 * Plays the ad network's part by hand: readiness answers are scripted, events are reported one at
 * a time, and the calls that the game sends back are compared as text. The reward and interstitial
 * tests run the events of one ad in different orders and then demand that frame rate, music,
 * switches and the per-tick loop are as they were before. The rest covers when an interstitial is
 * due, how often a failed load is retried, which status messages count, and the badge for new
 * games. Tests that compare calls depend on the record having been emptied beforehand.
 */
#include <algorithm>

#include "ads/AdsRig.h"
#include "ads/VideoRewardsPlus.h"
#include "framework/storage/MySqlLite.h"

namespace fizzwick {
namespace {

using Code = AdmobPrivateConst;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// An ad network that does only what the test tells it.
struct NetworkRig : ScriptedExtensions, AdsRig {
    // ScriptedExtensions is the first base, so it is already built when AdsRig starts a game that
    // is handed a pointer to it. Whatever the start itself calls is cleared, and a test sees only
    // what it caused.
    explicit NetworkRig(Platform platform) : AdsRig(online(platform, this)) { network.calls.clear(); }

    void fill(const std::string& unit) { network.answers["isReadyInterstitialWithUnitId " + unit] = true; }
    // The end callback first ends the pause through _videoEnd and then asks for the next load.
    // Without the load, the last call after a close would not be a start request for the unit.
    bool showInterstitial() {
        return ads.showIntersitial([this] {
            ads._videoEnd();
            ads.loadIntersitial();
        });
    }

    void expectBackInOrder() {
        EXPECT_EQ(rig.runtime.tickRate(), Main::DEFALT_FPS);
        EXPECT_TRUE(musicPlays());
        EXPECT_FALSE(interstitial.dispFlg);
        // On Android the switches are expected to be off even when no ad is up, so being in order
        // means a different value there.
        EXPECT_EQ(switchesOn(), !rig.runtime.facts().isAndroid());

        // Only the per-tick loop saves this.
        main.soundNGFlg = main.soSaveFlg = true;
        // If an ad had left the loop stopped, soSaveFlg would go unheeded for these two seconds
        // and the stored number would not turn to 1.
        tick(2 * SECOND);
        EXPECT_EQ(main.so->number("soundNg"), 1);
    }
};

/// Every order of the steps in which the app is deactivated ('d') before it is activated ('a').
Lines ordersOf(std::string steps) {
    Lines orders;
    // next_permutation only moves upwards and stops after the highest order, so starting from
    // unsorted steps would skip some. For "cda" the walk starts at "acd" and keeps cda, dac and
    // dca; for four steps it keeps 12 of the 24 orders.
    std::ranges::sort(steps);
    do {
        if (steps.find('d') < steps.find('a')) orders.push_back(steps);
    } while (std::ranges::next_permutation(steps).found);
    return orders;
}

TEST(RewardVideo, LeavesTheGameInOrderHoweverItsEventsCome) {
    for (const Platform platform : {Platform::Ios, Platform::Android, Platform::Desktop}) {
        for (const std::string& order : ordersOf("rcda")) {
            // A close before the deactivation makes what follows an ordinary return to the app.
            const bool returnsLater = order.find('c') < order.find('d');
            SCOPED_TRACE(order + " on platform " + std::to_string(static_cast<int>(platform)));
            NetworkRig game(platform);
            game.showRectangle();
            game.network.answers["isReadyVideo"] = true;

            int rewards = 0;
            ASSERT_TRUE(game.main.videoRewards->playAd([&](bool earned) { rewards += earned ? 1 : 0; }));
            EXPECT_FALSE(game.musicPlays());
            // A second request while a video is up is refused, and its callback must stay silent
            // through all the events that follow.
            EXPECT_FALSE(
                game.main.videoRewards->playAd([](bool) { FAIL() << "took the first one's place"; }));
            for (const char step : order) {
                if (step == 'r') game.network.report(Code::AdmobVideoRewardSuccess);
                if (step == 'c') game.network.report(Code::AdmobVideoClose);
                if (step == 'd') game.rig.runtime.deactivate();
                if (step == 'a') game.rig.runtime.activate();
                // With a tick after every step, no two events arrive within the same tick.
                game.tick();
            }

            EXPECT_EQ(rewards, 1);
            EXPECT_EQ(game.network.calls.back(), "loadVideoWithUnitId video-1");
            // An ordinary return may open the web interstitial, which would fail the check of
            // dispFlg below although the video left nothing behind.
            if (returnsLater) game.interstitial._stop();
            game.expectBackInOrder();
        }
    }
}

TEST(RewardVideo, NotReadyChangesNothingButStartsALoad) {
    NetworkRig game(Platform::Ios);
    EXPECT_FALSE(game.main.videoRewards->playAd([](bool) {}));
    // No answer is scripted for isReadyVideo, and that counts as not ready. The refusal still
    // sends a start and a load for the unit, so that a later request can succeed.
    EXPECT_THAT(game.network.calls,
                ElementsAre("isReadyVideo", "startVideoWithUnitId video-1", "loadVideoWithUnitId video-1"));
    game.expectBackInOrder();
}

TEST(Interstitial, LeavesTheGameInOrderHoweverItsEventsCome) {
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        for (const std::string& order : ordersOf("cda")) {
            SCOPED_TRACE(order + " on platform " + std::to_string(static_cast<int>(platform)));
            NetworkRig game(platform);
            game.fill("interstitial-1");
            ASSERT_TRUE(game.showInterstitial());
            EXPECT_FALSE(game.musicPlays());
            EXPECT_FALSE(game.switchesOn());
            for (const char step : order) {
                if (step == 'c') game.network.report(Code::AdmobInterstitialClose);
                if (step == 'd') game.rig.runtime.deactivate();
                if (step == 'a') game.rig.runtime.activate();
                game.tick();
            }
            EXPECT_EQ(game.network.calls.back(), "startInterstitialWithUnitId interstitial-1");
            game.expectBackInOrder();
        }
    }
}

TEST(Interstitial, AShowThatFailsEndsItOnceAsACloseWould) {
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        NetworkRig game(platform);
        game.fill("interstitial-1");
        int ends = 0;
        ASSERT_TRUE(game.ads.showIntersitial([&] {
            ++ends;
            game.ads._videoEnd();
        }));
        game.network.report(Code::AdmobInterstitialShowFail);
        game.tick();
        EXPECT_EQ(ends, 1);
        game.expectBackInOrder();
        // The failure has used up the end callback, so a close that still arrives for the same ad
        // must not run it again.
        game.network.report(Code::AdmobInterstitialClose);
        game.tick();
        EXPECT_EQ(ends, 1);
    }
}

TEST(Interstitial, FallsBackOnLevelTwoOnlyOnIos) {
    for (const Platform platform : {Platform::Android, Platform::Desktop}) {
        NetworkRig game(platform);
        game.fill("interstitial-2");
        EXPECT_FALSE(game.showInterstitial());
    }

    NetworkRig game(Platform::Ios);
    game.showRectangle();
    game.fill("interstitial-2");
    ASSERT_TRUE(game.showInterstitial());
    // Level 1 is asked first, and as it is not filled it is started again while level 2 takes its
    // place.
    EXPECT_THAT(game.network.takeCalls(), Contains("startInterstitialWithUnitId interstitial-1"));
    // Level 2 leaves the music alone, whereas an interstitial at level 1 silences it.
    EXPECT_TRUE(game.musicPlays());

    // Level 2 leaves the switches on, so the web interstitial follows it.
    game.network.report(Code::AdmobInterstitialClose);
    // takeCalls emptied the record above, so this single entry came with the close itself, before
    // any tick.
    EXPECT_THAT(game.network.calls, ElementsAre("startInterstitialWithUnitId interstitial-2"));
    game.tick();
    EXPECT_TRUE(game.secondSlotView.shown());

    game.ads._start_jishaZengamen();
    EXPECT_EQ(game.ads.zengamenCnt, 0) << "the house ad is gone for the run";
}

TEST(Interstitial, AtLevelTwoOverAWebInterstitialHandsItsPageBackAfterwards) {
    NetworkRig game(Platform::Ios);
    game.showRectangle();
    ASSERT_TRUE(game.ads._start_interAdMC());
    game.tick();
    const auto pageShows = [&] { return game.firstSlotView.shown() || game.secondSlotView.shown(); };
    ASSERT_TRUE(pageShows());

    game.fill("interstitial-2");
    ASSERT_TRUE(game.showInterstitial());
    EXPECT_FALSE(pageShows()) << "paused under the video";
    game.network.report(Code::AdmobInterstitialClose);
    game.tick();
    // The web interstitial was never closed, only covered, so it is still open when the video ends
    // and gets its page back.
    EXPECT_TRUE(game.interstitial.dispFlg);
    EXPECT_TRUE(pageShows());
}

TEST(Interstitial, ComesAtTheChancesThatTheRemoteParametersSet) {
    // Each row gives eight chances at one stage, with an X where an interstitial shows. Stages 0
    // and 4 count by step1 and stages 5 and 9 by step2, which default to 6 and 3: at stage 4 the
    // sixth chance shows, at stage 5 the third and the sixth. A fraction is cut, so "2.9" shows at
    // every second chance, and "null" leaves the default. Spaces and one plus sign are accepted,
    // but "2x" and "+-2" stop the ads altogether, as does any tested switch value other than a
    // lower-case "on".
    const struct {
        std::map<std::string, std::string> parameters;
        int stage;
        std::string shown;
    } cases[] = {
        {{}, 4, ".....X.."},
        {{}, 5, "..X..X.."},
        {{{"ads_inter_count_step1", "2.9"}, {"ads_inter_count_step2", "null"}}, 0, ".X.X.X.X"},
        {{{"ads_inter_count_step1", "2.9"}, {"ads_inter_count_step2", "null"}}, 9, "..X..X.."},
        {{{"ads_inter_count_step2", "1"}, {"inersitialAdSwitch", "on"}}, 9, "XXXXXXXX"},
        {{{"ads_inter_count_step1", " +2 "}}, 0, ".X.X.X.X"},
        {{{"ads_inter_count_step2", "2x"}}, 9, "........"},
        {{{"ads_inter_count_step2", "+-2"}}, 9, "........"},
        {{{"inersitialAdSwitch", "ON"}}, 9, "........"},
    };
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        for (const auto& [parameters, stage, expected] : cases) {
            HeadlessOptions options{.platform = platform};
            options.settings.houseAds = true;
            options.settings.remoteParameters = parameters;
            AdsRig game(options);
            AdManager& ads = game.ads;
            ads.initIntersitial();

            std::string shown;
            while (shown.size() < expected.size()) {
                const bool shows =
                    ads.countChance(stage, [&] { return ads.showIntersitial([&] { ads._videoEnd(); }); });
                shown += shows ? 'X' : '.';
                game.tick();
                // With houseAds set, the interstitial is a house_ad on the stage, and tapping its
                // close button is what ends it and runs _videoEnd.
                if (shows) game.tap(game.rig.runtime.stage().child("house_ad.close_btn"));
                game.tick();
                // Loading again in every round leaves the count as the only reason for a chance to
                // pass without an ad.
                ads.loadIntersitial();
            }
            EXPECT_EQ(shown, expected);
            EXPECT_TRUE(game.musicPlays());
        }
    }
}

TEST(Interstitial, StaysDueUntilOneShows) {
    AdsRig game;
    game.ads.show_inter_count_step2 = 1;
    // A counter of 1 makes the next chance due. The show that fails leaves it due, so the very
    // next chance succeeds without a new count of three, and only then do the counters stand at 3
    // and 6.
    EXPECT_FALSE(game.ads.countChance(7, [] { return false; }));
    EXPECT_TRUE(game.ads.countChance(7, [] { return true; }));
    EXPECT_EQ(game.ads.show_inter_count_step2, 3);
    EXPECT_EQ(game.ads.show_inter_count_step1, 6);
}

TEST(RetryBudget, AllowsThreeRestartsAndRefillsAtTheFourthFailure) {
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        NetworkRig game(platform);
        // Reports the same failure five times and keeps the unit named in the first call that each
        // one causes, or an empty text if it causes none. The unit is what follows the first
        // space; a call without a space would be kept whole, since npos + 1 is 0.
        const auto restartsAfter = [&](int failure) {
            game.network.calls.clear();
            Lines restarts;
            for (int i = 0; i < 5; ++i) {
                game.network.report(failure);
                const Lines calls = game.network.takeCalls();
                restarts.push_back(calls.empty() ? "" : calls.front().substr(calls.front().find(' ') + 1));
            }
            return restarts;
        };
        // Restarts alternate between the two video units. The fourth failure only refills the
        // budget, so the fifth restarts again, with the unit whose turn it is.
        EXPECT_THAT(restartsAfter(Code::AdmobVideoLoadFail),
                    ElementsAre("video-2", "video-1", "video-2", "", "video-1"));

        int loaded = 0;
        game.ads.initBanner([&] { ++loaded; });
        EXPECT_THAT(restartsAfter(Code::AdmobBannerLoadFail),
                    ElementsAre("banner", "banner", "banner", "", "banner"));
        // None of the five failures ran the callback given to initBanner; only the load does.
        game.network.report(Code::AdmobBannerDidLoad);
        EXPECT_EQ(loaded, 1);
    }
}

TEST(StatusEvents, OnlyAnObjectWithAKnownCodeIsHeard) {
    NetworkRig game(Platform::Android);
    for (const char* level :
         {"", "10", "[10]", "null", "{\"what\"", "{}", "{\"what\": [10]}", "{\"what\": 99}"}) {
        game.network.status.emit({"", level});
    }
    EXPECT_THAT(game.network.calls, IsEmpty());
    // The code is found behind another key that holds an object, and it draws the same first
    // restart as a reported video load failure.
    game.network.status.emit({"", R"({"params": {"name": "hint"}, "what": 10})"});
    EXPECT_THAT(game.network.calls, Contains("loadVideoWithUnitId video-2"));
}

TEST(NewGamesBadge, LightsWhenTheCountGrowsPastTheOneSeen) {
    const TempDir saves;
    const auto lit = [&](const char* count) {
        HeadlessOptions options{.dataDir = saves.path()};
        options.settings.remoteParameters["getmoregames"] = count;
        const RunningGame game(options);
        const bool wasLit = game.main.adManager->showTips;
        // Saved only after the badge was read, so the count of this run becomes the one seen for
        // the next: 3 after nothing lights it, 3 after 3 does not, and 4 after 3 does.
        game.main.adManager->saveTips();
        return wasLit;
    };
    EXPECT_TRUE(lit("3"));
    EXPECT_FALSE(lit("3"));
    EXPECT_TRUE(lit("4"));
}

}  // namespace
}  // namespace fizzwick
