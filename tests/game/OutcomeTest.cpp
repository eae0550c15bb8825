/*
 * Plays stages to a clear or a game over by emitting the stage's own events, then follows what the
 * scene does with them: saving, trace messages, pop-ups, buttons, ads and the banner. Progress is
 * prepared through the status manager before the stage begins, since the outcome depends on which
 * cards and stages are already there. An ad script and a served page decide whether the ad takes
 * part, and the platform decides which prompts and buttons are offered. Waiting is done by ticks,
 * because the pop-ups and their buttons arrive in a fixed order.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "ads/AdManager.h"
#include "runtime/display/TextField.h"
#include "support/ScriptedExtensions.h"

namespace fizzwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes the rectangle ad's page load, which ends review mode.
void serveAds(Play& play) {
    play.rig.webViews.web = [](const std::string&) { return "ad"; };
}

HeadlessOptions withAdScript(Platform platform = Platform::Desktop) {
    HeadlessOptions options{.platform = platform};
    options.settings.contentServer = "ads.example";
    options.settings.adScript.url = "https://ads.example/ad.js";
    return options;
}

TEST(Outcome, AClearSavesItsCardsOnceAndItsPopUpWaitsForFreeTicks) {
    Play play;
    StatusManager& progress = *play.main.stm;
    // Turns a card's place within stage 1 into its number in the whole collection, which is what
    // the saved progress uses.
    const auto card = [&](int index) { return play.main.pro->getCollectionNo(1, index); };
    progress.saveCollection(card(0));
    GameScene& scene = play.begin(1);
    // Card 0 was saved beforehand, 99 adds nothing and the second 1 is a repeat, which leaves card
    // 1 as the one new card.
    for (const int index : {0, 1, 99, 1}) scene.addStageCollectionNo(index);
    EXPECT_THAT(scene.collectionGetNoVector(), ElementsAre(card(1))) << "a card won twice is new once";
    // Winning a card does not save it yet; that happens when the stage is cleared.
    EXPECT_FALSE(progress.isCollectionRelesed(card(1)));

    play.stage().EVENT_CLEAR.emit();
    scene.addStageCollectionNo(2);
    // The clear is sent twice with another card in between. Neither the late card nor the repeated
    // event may alter what the first one saved.
    play.stage().EVENT_CLEAR.emit();
    EXPECT_THAT(scene.collectionGetNoVector(), ElementsAre(card(1)))
        << "the pop-up shows only what was saved";
    EXPECT_TRUE(progress.isStageClear(1));
    EXPECT_TRUE(progress.isCollectionRelesed(card(1)));
    EXPECT_FALSE(progress.isCollectionRelesed(card(2)));

    // Opens the item's own pop-up, which keeps the clear pop-up waiting: 50 ticks pass under it,
    // and after it is closed another 5 and 37 are needed.
    scene.registGetItem(0);
    play.tick(50);
    EXPECT_EQ(scene.child("header_mc").y(), -204) << "the header leaves under a pop-up too";
    play.tapOn("itemGetPop._in.close_btn");
    play.tick(5);
    EXPECT_EQ(play.ticksUntil([&] { return play.pops().clear._isActive(); }), 37);
    // The trace counts stages from 1, so stage 1 is reported under key 2.
    EXPECT_THAT(play.rig.device.traced, Contains(HasSubstr(R"(levelend {"key":"2","value":"success"})")));
}

TEST(Outcome, TheButtonsComeWithTheLogosEndAndRetryPlaysAgain) {
    Play play;
    play.begin().addStageCollectionNo(0);
    play.stage().EVENT_GAMEOVER.emit();
    EXPECT_FALSE(play.main.stm->isStageClear(0));
    play.awaitOpen(play.pops().gameover);
    EXPECT_THAT(play.rig.device.traced, Contains(HasSubstr(R"(levelend {"key":"1","value":"failure"})")));

    // The pop-up is open but its buttons have not come yet, so a tap at the retry button's place
    // must do nothing. They take another 58 ticks.
    play.tapOn("gameoverPop.retry_btn");
    EXPECT_FALSE(play.isLeaving());
    EXPECT_EQ(play.ticksUntil([&] { return play.shows("gameoverPop.retry_btn"); }), 58);
    EXPECT_TRUE(play.shows("gameoverPop.hint_btn"));
    EXPECT_FALSE(play.shows("gameoverPop.collection_btn")) << "the collection was never visited";

    // Belongs to the scene about to be left. What it heard is read right after the tap, before
    // waiting for the next scene to take its place.
    const TinyStage& first = play.stage();
    play.tapOn("gameoverPop.retry_btn");
    EXPECT_THAT(first.heard, ElementsAre("remove"));
    EXPECT_FALSE(play.awaitScene<GameScene>().gameoverFlg());
}

// As after a clear, a card won once the game is over is not shown: its pop-up shows only what was saved.
TEST(Outcome, AGameOverSavesTheCardsWonBeforeItAndNoneAfter) {
    Play play;
    const auto card = [&](int index) { return play.main.pro->getCollectionNo(1, index); };
    GameScene& scene = play.begin(1);
    scene.addStageCollectionNo(0);
    play.stage().EVENT_GAMEOVER.emit();
    scene.addStageCollectionNo(1);
    EXPECT_THAT(scene.collectionGetNoVector(), ElementsAre(card(0)));
    EXPECT_TRUE(play.main.stm->isCollectionRelesed(card(0)));
    EXPECT_FALSE(play.main.stm->isCollectionRelesed(card(1)));
}

TEST(Outcome, NewCardsCanBeViewedAndTheAdStepsAsideMeanwhile) {
    Play play(withAdScript());
    serveAds(play);
    // Marks the collection as visited; without that the pop-up has no collection button, as the
    // retry test shows.
    play.main.stm->setDataSceneInitFlg(true);
    GameScene& scene = play.begin();
    // Won in the order 1, 0 on purpose: the collection must open at the card won first and not at
    // the one with the lowest number.
    scene.addStageCollectionNo(1);
    scene.addStageCollectionNo(0);
    play.stage().EVENT_GAMEOVER.emit();
    play.await("gameoverPop.collection_btn");
    play.tick(32);
    EXPECT_EQ(scene.textField("gameoverPop.collection_btn._in.cardNum_mc.num_text").text(), "2");
    EXPECT_THAT(play.rig.device.traced, Contains(HasSubstr("achievement 1")));
    EXPECT_TRUE(play.shows("gameoverPop.waku"));

    play.tapOn("gameoverPop.collection_btn");
    play.awaitOpen(play.pops().collection);
    EXPECT_EQ(play.pops().collection.collectionNo, play.main.pro->getCollectionNo(0, 1));
    // While the collection covers the pop-up both the ad and its frame are gone, and closing it
    // must bring the frame back.
    EXPECT_FALSE(play.main.ad_rectan600->is_start());
    EXPECT_FALSE(play.shows("gameoverPop.waku"));
    scene.closePopUp(play.pops().collection);
    play.await("gameoverPop.waku");
}

TEST(Outcome, ReviewModeClosesTheAdsGap) {
    // Measures from the logo to the button within the same pop-up. Only the difference between the
    // two runs is compared, so the test does not depend on where the layout puts either of them.
    const auto gapOf = [](bool ads) {
        Play play(withAdScript());
        if (ads) serveAds(play);
        const Clip& popUp = play.begin().child("clearPop");
        play.stage().EVENT_CLEAR.emit();
        play.await("clearPop.select_btn");
        EXPECT_EQ(play.main.ad_rectan600->is_start(), ads);
        return popUp.child("select_btn").y() - popUp.child("title_logo").y();
    };
    EXPECT_EQ(gapOf(true) - gapOf(false), 400);
}

TEST(Outcome, TheLastStageEndsWithAButtonToTheTitle) {
    Play play;
    // The last index is one below the number of stages because they count from 0.
    play.begin(play.main.pro->STAGE_NUM() - 1);
    play.stage().EVENT_CLEAR.emit();
    play.await("title_btn");
    // The last stage ends in the scene itself: its button comes without any pop-up being open.
    EXPECT_FALSE(play.scene().isPopUpActive());
    play.tapOn("title_btn");
    EXPECT_EQ(play.awaitScene().name, "title");
}

TEST(Outcome, PromptsFollowAClearByReviewStep) {
    // One row of the table: the state before the clear and the prompt expected after it. The rows
    // sit in pairs around each limit: at step 1 nothing happens with 19 stages cleared and the
    // review prompt comes with 20, unless a review was already given; at step 2 the limit lies
    // between 30 and 31.
    struct Case {
        Platform platform;
        bool ads;
        int step;
        int cleared;
        bool reviewed;
        std::string prompt;
    };
    const std::vector<Case> cases{
        {Platform::Ios, true, 0, 3, false, "anke"},        {Platform::Ios, true, 0, 2, false, ""},
        {Platform::Ios, false, 0, 3, false, ""},           {Platform::Desktop, true, 0, 3, false, ""},
        {Platform::Desktop, true, 1, 20, false, "review"}, {Platform::Desktop, true, 1, 19, false, ""},
        {Platform::Desktop, true, 1, 20, true, ""},        {Platform::Desktop, true, 2, 30, false, ""},
        {Platform::Desktop, true, 2, 31, false, "review"},
    };
    for (const Case& given : cases) {
        // The row's index, found from its address in the vector, is added to any failure so that
        // the case can be told.
        SCOPED_TRACE(&given - cases.data());
        Play play(withAdScript(given.platform));
        if (given.ads) serveAds(play);
        // Stage 0 is among those saved here, and it is also the one cleared below, so the number
        // of different cleared stages stays as given.
        for (int stage = 0; stage < given.cleared; ++stage) play.main.stm->saveStageClearData(stage);
        play.main.stm->setReviewYudoStat(given.step);
        play.main.stm->setReviewDoneFlg(given.reviewed);
        play.begin();
        play.stage().EVENT_CLEAR.emit();
        play.awaitOpen(play.pops().clear);
        EXPECT_EQ(play.pops().anke._isActive(), given.prompt == "anke");
        EXPECT_EQ(play.pops().review._isActive(), given.prompt == "review");
        // The ad gives way to a prompt: it runs only when ads are served and neither prompt opens.
        EXPECT_EQ(play.main.ad_rectan600->is_start(), given.ads && given.prompt.empty());
    }
}

TEST(Menu, HasAShareButtonEverywhereButAndroid) {
    for (const Platform platform : {Platform::Desktop, Platform::Ios, Platform::Android, Platform::Windows}) {
        Play play({.platform = platform});
        play.begin().openMenuPop();
        play.awaitOpen(play.pops().menu);
        EXPECT_EQ(play.shows("menuPop._in.share_btn"), platform != Platform::Android)
            << static_cast<int>(platform);
    }
}

TEST(Outcome, WithoutAdsTheHintButtonsGoAndTheOthersStayCentred) {
    ScriptedExtensions noAds;
    Play play({.platform = Platform::Android, .extensions = &noAds});
    GameScene& scene = play.begin();
    scene.openMenuPop();
    play.awaitOpen(play.pops().menu);
    EXPECT_TRUE(play.shows("menuPop._in.retry_btn"));
    EXPECT_FALSE(play.shows("menuPop._in.hint_btn"));
    scene.closePopUp(play.pops().menu);

    play.stage().EVENT_GAMEOVER.emit();
    play.await("gameoverPop.retry_btn");
    play.tick(12);
    EXPECT_FALSE(play.shows("gameoverPop.hint_btn"));
    // Two centres mirror each other about the middle when their x values add up to the stage
    // width, as a quarter and three quarters of it would. The tolerance allows for rounding.
    EXPECT_NEAR(play.middleOf("gameoverPop.select_btn").x + play.middleOf("gameoverPop.retry_btn").x,
                Main::stageWidth, 2);
    play.tapOn("gameoverPop.retry_btn");
    EXPECT_TRUE(play.isLeaving());
}

TEST(Outcome, TheBannerShowsDuringPlayButNeverBesideAnOutcomePopUp) {
    // The events are given as pointers to members, so one body serves both outcomes and picks the
    // stage's event by `.*outcome`.
    for (const auto outcome : {&IFQuarnStage::EVENT_CLEAR, &IFQuarnStage::EVENT_GAMEOVER}) {
        HeadlessOptions options;
        options.settings.houseAds = true;
        Play play(options);
        play.main.adManager->initBanner([] {});
        play.tick();
        // The banner hangs on the runtime's stage and not on the scene, so this reference stays
        // good while scenes change below.
        const Clip& banner = runtime().stage().child("banner_strip.banner");
        play.begin();
        EXPECT_TRUE(banner.visible);
        runtime().deactivate();
        EXPECT_FALSE(banner.visible);
        runtime().activate();
        EXPECT_TRUE(banner.visible);

        (play.stage().*outcome).emit();
        // The banner goes on the 37th tick after the outcome and not at once.
        play.tick(36);
        EXPECT_TRUE(banner.visible);
        play.tick();
        EXPECT_FALSE(banner.visible);
        runtime().deactivate();
        // Coming back to the foreground shows the banner again only where it was showing before;
        // here the outcome has already hidden it.
        runtime().activate();
        EXPECT_FALSE(banner.visible);

        play.scene()._retry();
        GameScene& next = play.awaitScene<GameScene>();
        EXPECT_TRUE(banner.visible);
        // Leaving for the title hides the banner immediately, so no tick is needed before the
        // check.
        next.toTitleScene();
        EXPECT_FALSE(banner.visible);
    }
}

}  // namespace
}  // namespace fizzwick
