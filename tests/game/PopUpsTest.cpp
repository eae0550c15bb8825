/*
 * Drives the pop-ups through taps on their buttons, from the menu in the header to the hints, the
 * adverts and the how-to-play film. Pop-ups open over several ticks, so a test waits for one to
 * open before it taps inside. What must outlast the scene, such as released hints and the
 * how-to-play flag, is read from the status manager.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "ads/AdManager.h"
#include "framework/MainShori.h"
#include "runtime/display/TextField.h"

namespace fizzwick {
namespace {

void openMenu(Play& play) {
    play.tapOn("header_mc.menu_btn");
    play.awaitOpen(play.pops().menu);
}

/// For each hint: its text (#), its unlock button (?) or nothing (-).
std::string hintSlots(const Play& play) {
    std::string slots;
    for (const std::string hint : {"0", "1", "2"}) {
        // A text that shows counts before its button, so one hint released and the next on offer
        // reads "#?-".
        if (play.shows("hintPop._in.hint" + hint)) {
            slots += '#';
        } else {
            slots += play.shows("hintPop._in.hint_btn" + hint) ? '?' : '-';
        }
    }
    return slots;
}

TEST(Hints, VideosUnlockThemInOrder) {
    Play play;
    play.main.adManager->initReward();
    const GameScene& scene = play.begin(2);
    const auto watchVideo = [&] {
        // The flag must be seen to rise first: with the hint pop-up already open, the second wait
        // could otherwise end before the video had begun.
        play.tickUntil([&] { return play.main.chudanFlg; });
        play.tickUntil([&] { return !play.main.chudanFlg && play.pops().hint.isOpened(); });
        play.tick(2);
    };
    openMenu(play);
    // No hint of this stage is released yet, so the menu's button leads to a video first and the
    // pop-up opens after it.
    play.tapOn("menuPop._in.hint_btn");
    watchVideo();
    EXPECT_EQ(hintSlots(play), "#?-");
    EXPECT_EQ(scene.textField("hintPop._in.hint0.hint_text").text(),
              play.main.pro->getStageHintArray(2)->front());

    play.tapOn("hintPop._in.hint_btn1");
    watchVideo();
    EXPECT_EQ(hintSlots(play), "##?");
    EXPECT_TRUE(play.main.stm->isStageHintReleased(2, 1));

    // The unlock buttons answer while the pop-up closes, and a hint won then brings it back.
    play.tapOn("hintPop._in.close_btn");
    play.tick();
    play.tapOn("hintPop._in.hint_btn2");
    watchVideo();
    EXPECT_EQ(hintSlots(play), "###");
}

TEST(Hints, WithoutAVideoAnUnlockedHintStillOpensAndTheNextIsRefused) {
    Play play;
    play.main.stm->releaseStageHint(0, 0);
    play.begin();
    openMenu(play);
    play.tapOn("menuPop._in.hint_btn");
    play.awaitOpen(play.pops().hint);

    // With a video marked as playing, a request for another is refused, which brings up the
    // failure pop-up in place of the hints.
    play.main.shori.isPlayingVideo = true;
    play.tapOn("hintPop._in.hint_btn1");
    play.awaitOpen(play.pops().adMovieFail);
    EXPECT_FALSE(play.pops().hint._isActive());
    EXPECT_FALSE(play.main.stm->isStageHintReleased(0, 1));
}

// A first hint bought in one stage is that stage's: elsewhere the menu's hint button still asks for a video.
TEST(Hints, TheMenuOpensAFirstHintBoughtForThisStageOnly) {
    for (const int stage : {0, 3}) {
        SCOPED_TRACE(stage);
        Play play;
        play.main.stm->releaseStageHint(0, 0);
        play.begin(stage);
        openMenu(play);
        play.main.shori.isPlayingVideo = true;  // So that asking for a video is refused, and shows.
        play.tapOn("menuPop._in.hint_btn");
        const PopUp& opened =
            stage == 0 ? static_cast<const PopUp&>(play.pops().hint) : play.pops().adMovieFail;
        play.awaitOpen(opened);
        EXPECT_EQ(play.pops().hint._isActive(), stage == 0);
    }
}

TEST(Menu, LeavingSavesNoCards) {
    Play play;
    // The card is held by the scene; leaving through the menu must not pass it on to the status
    // manager.
    play.begin().addStageCollectionNo(0);
    openMenu(play);
    play.tapOn("menuPop._in.select_btn");
    EXPECT_EQ(play.awaitScene().name, "title");
    EXPECT_FALSE(play.main.stm->isStageCollectionRelesed(0, 0));
}

TEST(Menu, ARetryWaitsForADueInterstitialOnlyIfOneShows) {
    for (const bool filled : {false, true}) {
        HeadlessOptions options{.platform = Platform::Android};
        options.settings.houseAds = filled;
        Play play(options);
        AdManager& ads = *play.main.adManager;
        ads.initIntersitial();
        ads.show_inter_count_step1 = 1;
        play.begin();
        openMenu(play);
        play.tapOn("menuPop._in.retry_btn");
        // Without an advert to show, the retry leaves at once and the count stays at 1; with one,
        // the scene stays until it is closed and the count goes to 6.
        EXPECT_EQ(play.isLeaving(), !filled);
        EXPECT_EQ(ads.show_inter_count_step1, filled ? 6 : 1);
        if (!filled) continue;

        play.tick(48);
        // The advert is the last child of the runtime's stage, outside the game scene, so the
        // scene's paths cannot reach it.
        const Container& ad = *play.rig.runtime.stage().children().back()->asContainer();
        play.tap(ad.child("close_btn"));
        play.tickUntil([&] { return play.isLeaving(); });
        play.awaitScene<GameScene>();
    }
}

TEST(HowToPlay, MustBeWatchedOnceAndThenNeverReturns) {
    Play play;
    // Uses enter, because begin sets the how-to-play flag and the film would not come up.
    play.enter();
    play.awaitOpen(play.pops().howToPlay);
    EXPECT_FALSE(play.shows("howToPlayPop.close_btn2"));
    EXPECT_EQ(play.ticksUntil([&] { return play.shows("howToPlayPop.close_btn"); }), 407);

    play.tapOn("howToPlayPop.replay_btn");
    play.tick(10);
    // Frame 12 after ten ticks shows that the replay starts the film over.
    EXPECT_EQ(play.scene().child("howToPlayPop.film").currentFrame(), 12);
    EXPECT_FALSE(play.shows("howToPlayPop.close_btn"));
    // Watching to the end does not set the flag; closing the pop-up does, here with the second
    // button, which was hidden during the first showing.
    EXPECT_FALSE(play.main.stm->howToPlayFlg());
    play.tapOn("howToPlayPop.close_btn2");
    EXPECT_TRUE(play.main.stm->howToPlayFlg());

    play.enter();
    play.tick(100);
    EXPECT_FALSE(play.scene().isPopUpActive());
}

}  // namespace
}  // namespace fizzwick
