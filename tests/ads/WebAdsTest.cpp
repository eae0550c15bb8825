/*
 * Runs the web page ads on simulated time: the rectangle, the other page slots, the list of
 * allowed pages and the web interstitial. Ticks stand for the passing of time, the scripted web
 * decides what a page answers, and each view records its loads, so reload and retry rules show up
 * as counts. The displays affect one another: an open interstitial hides the rectangle, and the
 * rectangle has to be shown before the idle interstitial comes at all. Tests that measure one
 * display over a long time therefore switch off the interstitial's own triggers first.
 */
#include "ads/AdPages.h"
#include "ads/AdsRig.h"
#include "framework/storage/OneSQL.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

constexpr int SECOND = AdsRig::SECOND;

TEST(RectangleAd, NeverShowsByDefaultOrOnAndroid) {
    for (const HeadlessOptions& options : {HeadlessOptions{}, AdsRig::online(Platform::Android)}) {
        AdsRig game(options);
        // A slot that loads an address, unlike the rectangle's empty page on Android.
        Ad& footer = game.ads.addFotter();
        footer._start();
        game.showRectangle();
        // Seventy seconds outlast the idle minute, and the deactivation after it tries the return
        // to the app, so neither way of opening the interstitial may work here.
        game.tick(70 * SECOND);
        game.rig.runtime.deactivate();
        game.rig.runtime.activate();
        EXPECT_FALSE(game.ads.sinsaCheck());
        EXPECT_FALSE(game.rectangleView.shown());
        EXPECT_FALSE(footer.is_start());
        EXPECT_FALSE(game.interstitial.dispFlg);
    }
}

TEST(RectangleAd, RetriesAfterTenSecondsAndReloadsEveryMinuteWhileStarted) {
    AdsRig game;
    // The idle interstitial would otherwise open during the long waits and hide the rectangle.
    game.interstitial.setHouchiOn(false);
    // Takes the web away for the first load only, so that it fails, and puts it back in time for
    // the retry.
    const auto web = std::exchange(game.rig.webViews.web, nullptr);
    game.showRectangle();
    game.rig.webViews.web = web;
    game.tick(9 * SECOND);
    EXPECT_FALSE(game.rectangleView.shown());
    game.tick(2 * SECOND);
    EXPECT_TRUE(game.rectangleView.shown());
    EXPECT_EQ(game.rectangleView.viewPort, (Rect{20, 200, 600, 500}));

    game.tick(60 * SECOND);
    // The failed load, the retry after ten seconds and the reload a minute later make three.
    EXPECT_THAT(game.rectangleView.loads, SizeIs(3));
    game.rectangle._stop();
    game.tick(200 * SECOND);
    EXPECT_FALSE(game.rectangleView.shown());
    EXPECT_THAT(game.rectangleView.loads, SizeIs(3));

    game.rectangle._start();
    EXPECT_TRUE(game.rectangleView.shown()) << "the old page shows at once";
    // The page on show is long past its minute, so the start also brings a fresh load, the fourth.
    game.tick(SECOND);
    EXPECT_THAT(game.rectangleView.loads, SizeIs(4));
}

TEST(RectangleAd, APageThatFailedStaysHiddenThoughItMovesOnAndCompletes) {
    AdsRig game;
    const auto web = std::exchange(game.rig.webViews.web, nullptr);
    game.showRectangle();
    game.rig.webViews.web = web;
    // The second argument says that the page moves by itself. The view may go there, and the new
    // page completes, but the slot stays marked by the load that failed.
    ASSERT_TRUE(game.rectangleView.follow("https://ads.test/next", false));
    game.tick();
    EXPECT_FALSE(game.rectangleView.shown());
    EXPECT_FALSE(game.ads.sinsaCheck());
}

TEST(RectangleAd, GivesWayToTheStorageErrorPage) {
    AdsRig game;
    game.showRectangle();
    ASSERT_TRUE(game.rectangleView.shown());
    // A statement that cannot be parsed is what brings up the storage error page.
    game.main.oneSQL->execute("NOT A STATEMENT");
    EXPECT_FALSE(game.rectangleView.shown()) << "one shown before the page";
    game.rig.runtime.deactivate();
    game.rig.runtime.activate();
    game.tick();
    EXPECT_FALSE(game.rectangleView.shown()) << "after a resume";
    game.rectangle._stop();
    game.rectangle._start();
    game.tick(2 * SECOND);
    EXPECT_FALSE(game.rectangleView.shown()) << "one started after it";
}

TEST(RectangleAd, RestsWhileTheAppIsSuspended) {
    AdsRig game;
    // Otherwise the return to the app could open the interstitial, and the rectangle would stay
    // hidden under it.
    game.interstitial.setChudanFukkiOn(false);
    game.showRectangle();
    game.rig.runtime.deactivate();
    game.tick(100 * SECOND);
    EXPECT_FALSE(game.rectangleView.shown());
    // A hundred seconds would hold at least one reload if the minute went on counting during the
    // suspension.
    EXPECT_THAT(game.rectangleView.loads, SizeIs(1));
    game.rig.runtime.activate();
    EXPECT_TRUE(game.rectangleView.shown());
}

TEST(RectangleAd, SendsOnlyUnlistedWebLinksOfALoadedPageToTheBrowser) {
    AdsRig game;
    ScriptedWebView& view = game.rectangleView;
    game.showRectangle();
    EXPECT_TRUE(view.follow("http://shop.test/")) << "no link leaves while there is no list";

    // Entries are trimmed and the empty line between them is dropped. From here on a host that is
    // not on the list counts as outside.
    game.allowPages(" ads.test \r\n\r\ncdn.test\r\n");
    EXPECT_TRUE(view.follow("https://ads.test/next"));
    EXPECT_FALSE(view.follow("https://shop.test/buy"));
    // Neither this link nor the telephone link is followed or passed on, so only the web link
    // appears among the opened addresses.
    EXPECT_FALSE(view.follow("file:///etc/passwd"));
    EXPECT_FALSE(view.follow("tel:110"));
    EXPECT_FALSE(view.follow("https://shop.test/by-itself", false)) << "a page that moves by itself stays";
    // While the reload is under way the page is not a loaded one, and a move to an unlisted host
    // is let through as a redirect instead of going to the browser.
    game.rectangle._reload();
    EXPECT_TRUE(view.follow("https://shop.test/redirect"));
    EXPECT_THAT(game.rig.device.openedUrls, ElementsAre("https://shop.test/buy"));
}

TEST(AdPages, AddressCarriesTheScreenAndTheIdentifier) {
    HeadlessOptions options = AdsRig::online(Platform::Ios);
    options.height = 1136;
    options.settings.advertisingId = "ID-7";
    AdsRig game(options);
    game.ads.addFotter()._start();
    game.tick();
    const ScriptedWebView& view = *game.rig.webViews.views.back();
    // xram is matched as digits only, as its value is not fixed; the rest of the query must match
    // in this order.
    EXPECT_THAT(view.loads, ElementsAre(MatchesRegex(
                                "http://content.test/ad/quarn/quarn_fotter.php[?]app_id=114&s_h=960"
                                "&s_w=640&d_h=1136&d_w=640&v_no=1.4.0&airVer=1&xram=[0-9]+&ad_id=ID-7")));
    // The screen is 1136 high and the stage 960, which leaves (1136 - 960) / 2 = 88 above the
    // stage. The footer of 100 ends at the foot of the stage, so it begins at 88 + 860 = 948.
    EXPECT_EQ(view.viewPort, (Rect{0, 948, 640, 100}));
}

TEST(AdPages, EachKindOfSlotAsksForItsOwnPageAndSize) {
    struct Case {
        std::function<Ad&(AdManager&)> make;
        std::string file;
        std::string keys;
        Rect size;
    };
    const std::vector<Case> cases{
        {&AdManager::addHeader, "header", "", {0, 0, 640, 100}},
        {[](AdManager& ads) -> Ad& { return ads.addInFeed(); },
         "feed",
         "&icon_width=100&all_width=420&bgcolor=FFFFFF&textcolor=000000",
         {0, 0, 420, 100}},
        {[](AdManager& ads) -> Ad& { return ads.addNativeWide(301); },
         "300_180",
         "&width=301&bgcolor=000000&textcolor=FFFFFF",
         {0, 0, 301, 180}},
        {[](AdManager& ads) -> Ad& { return ads.addIcon(); },
         "icon",
         "&width=100&bgcolor=000000&icon_no=1",
         {0, 0, 100, 100}},
    };
    AdsRig game(AdsRig::online(Platform::Ios));
    for (const Case& c : cases) {
        // The slot loads its page without having been started, and its view is the one made last.
        c.make(game.ads)._reload();
        const ScriptedWebView& view = *game.rig.webViews.views.back();
        EXPECT_THAT(view.loads, ElementsAre(MatchesRegex(".*/quarn_" + c.file + ".php[?].*&d_w=640" + c.keys +
                                                         "&v_no=.*")));
        // Position is left out and only the size compared. The odd width 301 shows that the
        // requested width reaches both the address and the view.
        EXPECT_EQ((Rect{0, 0, view.viewPort.width, view.viewPort.height}), c.size) << c.file;
    }
}

TEST(AdPages, NoValueBreaksOutOfTheTemplate) {
    // Holds what could end an attribute, a script string or the script element itself: both
    // quotes, a closing tag, a backslash and a line break.
    const std::string hostile = "\"'></script><b>\\\n";
    HeadlessOptions options{.platform = Platform::Ios};
    options.settings.adScript = {hostile, hostile, hostile, hostile, hostile};
    options.settings.advertisingId = hostile;
    const Headless rig(options);
    const std::string page = adTemplate(hostile);
    EXPECT_THAT(page, Not(HasSubstr("<b>")));
    // The same value is escaped by its place: as character references in an attribute, and below
    // as \x escapes in a script string, where references would not be decoded. The slash can stay,
    // since without the angle bracket it closes nothing.
    EXPECT_THAT(page, HasSubstr(R"(sign="&#x22;&#x27;&#x3E;&#x3C;/script&#x3E;)"));
    EXPECT_THAT(page, HasSubstr(R"(idfa: "\x22\x27\x3E\x3C/script\x3E\x3Cb\x3E\x5C\x0A",)"));
}

TEST(AllowedPages, AreRetriedOnTheBeatUntilAGoodReplyAndKeptForTheNextRun) {
    const TempDir saves;
    const HeadlessOptions options{.dataDir = saves.path()};
    {
        // The block ends the first run before the second one opens the same saves.
        Headless rig(options);
        // Taken from the back: first the 404, then a reply of 100,000 characters, then the good
        // list. Once all are used, size() - 1 wraps around and at() throws, so a fourth request
        // would not go unnoticed.
        std::vector<HttpReply> replies{
            {200, "a.test\r\nb.test\n"}, {200, std::string(100'000, 'x')}, {404, "Not Found"}};
        rig.http.server = [&](const std::string&) {
            HttpReply reply = replies.at(replies.size() - 1);
            replies.pop_back();
            return reply;
        };
        const AD_NG list("content.test");
        rig.tick(29 * SECOND);
        EXPECT_THAT(rig.http.requested, SizeIs(2));
        EXPECT_THAT(list.get_ng_list(), IsEmpty());
        rig.tick(100 * SECOND);
        EXPECT_THAT(rig.http.requested, SizeIs(3));
    }
    Headless rig(options);
    // A blank reply also ends the asking, as only one request goes out in 100 seconds, but it does
    // not wipe the list that the first run saved.
    rig.http.server = [](const std::string&) { return HttpReply{200, " \r\n"}; };
    const AD_NG list("content.test");
    rig.tick(100 * SECOND);
    EXPECT_THAT(rig.http.requested, SizeIs(1));
    EXPECT_THAT(list.get_ng_list(), ElementsAre("a.test", "b.test"));
}

TEST(AllowedPages, ARequestThatHangsIsAbandonedAfterTenSeconds) {
    struct SilentHttp final : Http {
        std::vector<std::int64_t> askedAtSecond;
        Connection get(const std::string&, std::function<void(const HttpReply&)>) override {
            askedAtSecond.push_back(runtime().ports.clock.elapsedMs() / 1000);
            return {};
        }
        void poll() override {}
    } http;
    Headless rig({.http = &http});
    const AD_NG list("content.test");
    rig.tick(60 * SECOND);
    // The first request is given up at 10 and the next goes out 15 seconds later, at 25. After
    // that they are 15 seconds apart, and each timeout of ten seconds fits within the gap.
    EXPECT_THAT(http.askedAtSecond, ElementsAre(0, 25, 40, 55));
}

// The game was held up past the timeout, and the reply came meanwhile.
TEST(AllowedPages, AReplyThatCameWhileTheGameWasHeldUpIsTakenBeforeItsTimeout) {
    struct HeldHttp final : Http {
        Signal<const HttpReply&> replied;
        Connection get(const std::string&, std::function<void(const HttpReply&)> onReply) override {
            return replied.connect(std::move(onReply));
        }
        void poll() override { replied.emit({200, "a.test\n"}); }
    } http;
    Headless rig({.http = &http});
    const AD_NG list("content.test");
    // Eleven seconds pass without a poll, so the reply and the timeout are both due at the next
    // one. The list is filled only if the reply is handled first.
    rig.clock.advance(11'000);
    rig.runtime.poll();
    EXPECT_THAT(list.get_ng_list(), ElementsAre("a.test"));
}

TEST(WebInterstitial, ComesAfterAnIdleMinuteAndGivesEverythingBackWhenClosed) {
    AdsRig game;
    game.tick(100 * SECOND);
    EXPECT_FALSE(game.interstitial.dispFlg) << "review mode";

    game.showRectangle();
    game.tick(50 * SECOND);
    // The move after 50 seconds starts the idle minute anew. Without it the interstitial would
    // open ten seconds later, long before the check that is one tick short of a minute.
    game.main.dispatch({PointerType::Move, &game.main});
    game.tick(60 * SECOND - 1);
    EXPECT_FALSE(game.interstitial.dispFlg);
    game.tick();
    EXPECT_TRUE(game.interstitial.isShown());
    // Frame 2 is the idle display, which silences the music; a return to the app shows frame 1 and
    // leaves the music playing.
    EXPECT_EQ(game.interstitial.currentFrame(), 2);
    EXPECT_TRUE(game.firstSlotView.shown()) << "it was loaded ahead";
    EXPECT_THAT(game.firstSlotView.loads, ElementsAre(HasSubstr("full-unit")));
    EXPECT_FALSE(game.rectangleView.shown());
    EXPECT_FALSE(game.musicPlays());

    game.tap(game.interstitial.child("close_btn"));
    EXPECT_FALSE(game.interstitial.isShown());
    EXPECT_FALSE(game.firstSlotView.shown());
    EXPECT_TRUE(game.rectangleView.shown());
    EXPECT_TRUE(game.musicPlays());

    // The next idle minute is too soon for another reload: the page already there shows again.
    game.tick(60 * SECOND);
    EXPECT_TRUE(game.firstSlotView.shown());
    EXPECT_THAT(game.secondSlotView.loads, IsEmpty());
}

TEST(WebInterstitial, AReturnToTheAppTakesOverAnIdleDisplay) {
    AdsRig game;
    game.showRectangle();
    game.tickUntil([&] { return game.interstitial.dispFlg; });
    game.rig.runtime.deactivate();
    game.rig.runtime.activate();
    // The display stays open but changes from frame 2 to frame 1, so the music comes back while
    // the rectangle remains hidden.
    EXPECT_EQ(game.interstitial.currentFrame(), 1);
    EXPECT_TRUE(game.musicPlays());
    EXPECT_FALSE(game.rectangleView.shown());

    // Left open without a touch, it stays what it is.
    game.tick(70 * SECOND);
    EXPECT_EQ(game.interstitial.currentFrame(), 1);
    EXPECT_TRUE(game.musicPlays());
}

TEST(WebInterstitial, ShowsTheSlotLoadedLastThoughTheOtherMovesOnToAPageWithoutATitle) {
    AdsRig game;
    game.interstitial.setHouchiOn(false);
    game.showRectangle();
    game.ads._start_interAdMC();
    game.tick();
    game.interstitial._stop_and_ad_active();
    ASSERT_THAT(game.secondSlotView.loads, SizeIs(1));

    game.tick(60 * SECOND);
    // The minute before this lets the reload through, and it goes to the first slot, which makes
    // that the one loaded last.
    game.interstitial.ad_reload();
    game.tick(SECOND);
    ASSERT_THAT(game.firstSlotView.loads, SizeIs(1));

    game.rig.webViews.web = [](const std::string& page) {
        return page.ends_with("/untitled") ? "" : "An ad";
    };
    // The second slot is now the last to have completed a page, though not the last to be loaded,
    // and a page without a title is no ad to show.
    ASSERT_TRUE(game.secondSlotView.follow("https://ads.test/untitled", false));
    game.tick(SECOND);
    game.ads._start_interAdMC();
    EXPECT_TRUE(game.firstSlotView.shown());
    EXPECT_FALSE(game.secondSlotView.shown());
}

TEST(WebInterstitial, ShowsASlotThatALevelTwoInterstitialLeftPaused) {
    AdsRig game;
    game.showRectangle();
    game.ads._start_interAdMC();
    game.tick();
    game.interstitial._stop_and_ad_active();
    // Pauses the current slot directly, without its being resumed. No reload follows, so the next
    // start has to show the paused slot itself.
    game.interstitial.ad->_chudan();
    game.ads._start_interAdMC();
    EXPECT_TRUE(game.secondSlotView.shown());
}

}  // namespace
}  // namespace fizzwick
