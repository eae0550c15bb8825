/*
 * Covers the title with its countdown and moving background, the header over the select, and the
 * follow prompt. The select is reached by tapping the start button or by letting the countdown run
 * out, and the header's data button leads on to the collection. What a visit shows depends on the
 * platform, the progress and the stored objects, so the tests set these before they enter. Several
 * then enter a second time, or start a second player, to see what was remembered.
 */
#include <set>

#include "ads/AdManager.h"
#include "menus/MenuPlayer.h"
#include "support/ShippedGame.h"

namespace fizzwick {
namespace {

constexpr const char* COUNT = "logo_mc.countdown.text_count";

TEST(Title, CountsDownAndThenEntersTheSelectByItself) {
    MenuPlayer player;
    player.main.sceneController->toScene(SceneClass::Title);
    // The count is taken from the tick at which the scene has started, so that the digits below
    // can be timed exactly.
    player.tickUntil([&] { return player.main.sceneController->is_start(); });
    // A digit lasts 24 ticks. After 23 the button is still there, and the tick after the last
    // digit's 23 takes it away: 72 ticks in all.
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(player.reads(COUNT), digit);
        player.tick(23);
        EXPECT_TRUE(player.sees("start_btn"));
        player.tick();
    }
    EXPECT_FALSE(player.sees("start_btn"));
    EXPECT_EQ(player.heard("SelectSound"), 1);

    player.tick(MenuPlayer::SETTLING_TICKS);
    EXPECT_FALSE(player.sees("logo_mc"));
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第1页");
}

TEST(Title, TheCountdownWaitsWhileTheGameIsAway) {
    MenuPlayer player;
    player.main.sceneController->toScene(SceneClass::Title);
    player.tickUntil([&] { return player.main.sceneController->is_start(); });
    runtime().deactivate();
    // These 120 ticks would outlast the whole countdown of 72, yet the digit is still 3 afterwards
    // and the full 72 ticks remain to be played.
    player.tick(5 * 24);
    runtime().activate();
    EXPECT_EQ(player.reads(COUNT), "3");
    EXPECT_EQ(player.heard("SelectSound"), 0);
    player.tick(3 * 24);
    EXPECT_EQ(player.heard("SelectSound"), 1);
}

TEST(Title, TheStartButtonCancelsTheCountdownAndThePageSlidesIn) {
    MenuPlayer player;
    player.enterSelect();
    player.tick(4);
    EXPECT_GT(player.at("SelectPanel0").x(), 0);
    // Longer than the countdown's 72 ticks, so one that had not been cancelled would sound a
    // second time.
    player.tick(MenuPlayer::SETTLING_TICKS);
    EXPECT_EQ(player.heard("SelectSound"), 1);
    EXPECT_EQ(player.at("SelectPanel0").x(), 0);
}

TEST(Title, AfterAStageOpensOnItsPageButAfterTheLastWaitsOnTheLogo) {
    MenuPlayer player;
    player.haveCleared(shipped::STAGES - 1);
    player.open(SceneClass::Title);
    const auto returnFrom = [&](int stage) {
        // Sets the last played and the selected stage alike, as if that stage had just been left.
        player.stm.setSelectStageNo(player.main.lastPlayStageNo = stage);
        player.open(SceneClass::Title);
        player.tick(MenuPlayer::SETTLING_TICKS);
    };

    // 19 / 6 = 3, counted from 0, so the label reads page 4.
    returnFrom(19);
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第4页");
    EXPECT_TRUE(player.sees("SelectPanel3.stage19.waku_mc"));

    returnFrom(shipped::LAST_STAGE);
    EXPECT_TRUE(player.sees("start_btn"));
    EXPECT_FALSE(player.sees("logo_mc.countdown"));
    // The two returns last at least 200 ticks together, well beyond the 72 of the countdown that
    // the first opening began.
    EXPECT_EQ(player.heard("SelectSound"), 0) << "the first title's countdown outlived it";
    player.tapAndWait("start_btn");
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第6页");
}

TEST(Title, TheBackgroundAlternatesTwoPicturesAndNeverRunsOut) {
    MenuPlayer player;
    player.main.startTitleFlg = true;
    std::set<int> seen;
    for (int visit = 0; visit < 20; ++visit) {
        player.open(SceneClass::Title);
        const auto picture = [&](int panel) {
            return player.at("haikei.panel" + std::to_string(panel)).currentFrame();
        };
        // The four panels show two pictures in turn, as in A B A B. Over the 20 visits, panel 1
        // has to show five different ones.
        EXPECT_NE(picture(0), picture(1));
        EXPECT_EQ(picture(0), picture(2));
        EXPECT_EQ(picture(1), picture(3));
        seen.insert(picture(1));
    }
    EXPECT_EQ(seen.size(), 5U);

    for (int tick = 0; tick < 300; ++tick) {
        player.tick();
        // The strip has to cover the painted height from top to bottom at each tick, however far
        // it has scrolled.
        const Rect strip = player.at("haikei").globalBounds();
        ASSERT_LE(strip.top(), 0);
        ASSERT_GE(strip.bottom(), View::PAINTED.height);
    }
}

TEST(TitleHeader, LaysOutItsButtonsForProgressAndPlatform) {
    // Stands for a button that is not shown, in the place of its x position; no expected position
    // is negative.
    constexpr double HIDDEN = -1;
    struct Case {
        Platform platform;
        int cleared;
        double follow, data, sound;
    };
    // The third clear brings the data button. On iOS the follow button then moves from 227 to 133
    // to leave room for it at 277, while the sound button stays where it is.
    for (const Case& c :
         {Case{Platform::Ios, 2, 227, HIDDEN, 383}, Case{Platform::Ios, 3, 133, 277, 383},
          Case{Platform::Android, 2, HIDDEN, HIDDEN, 531}, Case{Platform::Android, 3, HIDDEN, 432, 531}}) {
        MenuPlayer player(on(c.platform));
        player.haveCleared(c.cleared);
        // Set on both platforms, yet the badge shows on iOS alone, as does the button that it
        // belongs to.
        player.main.adManager->showTips = true;
        player.reachSelect();
        const auto left = [&](const std::string& button) {
            return player.sees("header_mc." + button) ? player.at("header_mc." + button).x() : HIDDEN;
        };
        EXPECT_EQ(left("follow_me"), c.follow);
        EXPECT_EQ(left("data_btn"), c.data);
        EXPECT_EQ(left("data_fkds"), c.data);
        EXPECT_EQ(left("sound_btn"), c.sound);
        EXPECT_EQ(player.sees("header_mc.jisha_btn"), c.platform == Platform::Ios);
        EXPECT_EQ(player.sees("header_mc.tips"), c.platform == Platform::Ios);
    }
}

TEST(TitleHeader, TheBubbleLeadsToTheCollectionOnce) {
    MenuPlayer player;
    player.haveCleared(3);
    // Not yet seen on the title, so the select opens with a stamp, during which the bubble must
    // not respond.
    player.stm.saveStageClearData(3);
    player.enterSelect();
    player.tickUntil([&] { return player.sees("SelectPanel0.stage3.clear_mc"); });
    player.tap("header_mc.data_fkds");
    EXPECT_TRUE(player.main.sceneController->is_start()) << "the collection opened during the stamp";
    player.tick(MenuPlayer::SETTLING_TICKS);
    // Leaves the first page, so that coming back from the collection to page 2 shows that the page
    // was kept.
    player.tapAndWait("next_btn");
    player.tapAndFollow("header_mc.data_fkds");
    ASSERT_EQ(player.scene().name, "DataScene");

    player.tapAndFollow("header_mc.back_btn");
    EXPECT_FALSE(player.sees("header_mc.data_fkds"));
    EXPECT_TRUE(player.sees("header_mc.data_btn"));
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第2页");
    EXPECT_TRUE(player.rig.audio.isPlaying("Main1Sound"));
}

TEST(TitleHeader, TheSoundSwitchMutesAtOnceAndOutlastsARestart) {
    // Declared outside the loop so that the directory outlives both players: the second one reads
    // what the first one saved there.
    const TempDir dataDir;
    HeadlessOptions options;
    options.dataDir = dataDir.path();
    for (const bool restarted : {false, true}) {
        MenuPlayer player(options);
        player.reachSelect();
        // Holds in the second round too: a muted sound goes on playing, with a gain of 0.
        ASSERT_TRUE(player.rig.audio.isPlaying("Main1Sound"));
        // Tapped in the first round alone. In the second the switch has to be off from the start,
        // and another tap would turn it on again.
        if (!restarted) player.tap("header_mc.sound_btn");
        EXPECT_EQ(player.at("header_mc.sound_btn").currentLabel(), "FRAME_OFF");
        for (const auto& sound : player.rig.audio.playing()) EXPECT_EQ(sound.gain, 0) << sound.symbol;
        player.tick(25);
    }
}

TEST(TitleHeader, MoreGamesOpensThePublishersPageAndClearsItsBadge) {
    HeadlessOptions options;
    options.settings.publisherUrl = "https://example.org/games";
    MenuPlayer player(options);
    player.main.adManager->showTips = true;
    player.reachSelect();
    player.tap("header_mc.jisha_btn");
    EXPECT_EQ(player.rig.device.openedUrls, std::vector{options.settings.publisherUrl});
    EXPECT_FALSE(player.sees("header_mc.tips"));
    EXPECT_FALSE(player.main.adManager->showTips);
}

TEST(FollowPrompt, HoldsTheSelectStillAndSwitchesTheInterstitialOnWhenItCloses) {
    MenuPlayer player;
    player.reachSelect();
    InterAdMC& interstitial = *player.main.adManager->interAdMC;
    // Both are switched off first, so that finding them on at the end can be put down to the
    // closing of the prompt.
    interstitial.setHouchiOn(false);
    interstitial.setChudanFukkiOn(false);

    player.tap("header_mc.follow_me");
    // The background's position once the prompt is up; it must be the same after the ticks below,
    // as the select stands still behind it.
    const double scrolled = player.at("haikei").y();
    player.tick(10);
    player.tapAndWait("followmePop._in.close_btn");
    EXPECT_TRUE(player.sees("followmePop")) << "a tap during the opening closed it";
    EXPECT_EQ(player.at("haikei").y(), scrolled);
    player.tapAndWait("next_btn");
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第1页");

    player.tapAndWait("followmePop._in.close_btn");
    EXPECT_FALSE(player.sees("followmePop"));
    EXPECT_TRUE(interstitial.getHouchiOn() && interstitial.getChudanFukkiOn());
    EXPECT_EQ(runtime().storedObject("vorlux_follow").number("follow"), 1);
}

TEST(FollowPrompt, OpensByItselfOnceOnAndroidAfterTheQuestionnaire) {
    struct Case {
        Platform platform;
        // `decided` tells whether a showfollow entry is stored after the visit. On iOS it is
        // stored although nothing opens; without the answer, or once followed, it is not.
        bool answered, followed, decided, opens;
    };
    for (const Case& c :
         {Case{Platform::Android, true, false, true, true}, Case{Platform::Ios, true, false, true, false},
          Case{Platform::Android, false, false, false, false},
          Case{Platform::Android, true, true, false, false}}) {
        MenuPlayer player(on(c.platform));
        // Stored before the select is entered, as the prompt opens, or does not, on the way in.
        if (c.answered) runtime().storedObject("vorlux_anke").set("anke", 1);
        if (c.followed) runtime().storedObject("vorlux_follow").set("follow", 1);
        player.reachSelect();
        EXPECT_EQ(player.sees("followmePop"), c.opens);
        EXPECT_EQ(runtime().storedObject("vorlux_show_follow").contains("showfollow"), c.decided);
        // On a second visit it stays shut in all four cases, also where the first visit opened it
        // and nobody closed it.
        player.reachSelect();
        EXPECT_FALSE(player.sees("followmePop"));
    }
}

}  // namespace
}  // namespace fizzwick
