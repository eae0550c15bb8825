/*
 * Checks what the push, sharing and analytics services send out, and where. Each test builds a
 * headless rig, calls a service, and reads the web requests, the browser addresses, the extension
 * calls or the log. Sharing has two ways out, the platform's extension and a web page, and the
 * tests settle which one is taken and what text it gets. The last test goes the other way and
 * reports event codes to see which listeners hear them.
 */
#include <numeric>

#include "ads/AdsRig.h"
#include "services/AdmobAdvert.h"
#include "services/MyTweet.h"
#include "services/RvPushIOS.h"
#include "services/UMeng.h"

namespace fizzwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The token holds an ampersand, which must reach the address as %26. Left bare, it would end
// registration_id at "secret" and start another parameter.
HeadlessOptions withPush(Platform platform) {
    HeadlessOptions options{.platform = platform};
    options.settings.pushServer = "https://push.test";
    options.settings.pushToken = "secret&token";
    return options;
}

TEST(Push, RegistersOncePerInstallationAndKeepsTheTokenOutOfTheLog) {
    const std::string request =
        "https://push.test/APN/"
        "regist.php?registration_id=secret%26token&app_id=qv-quarn&client_id=1&apn_div=production";
    const TempDir saves;
    // Three runs share one save directory. The Android run sends nothing and does not use up the
    // registration, the first iOS run sends it, and the second finds it already done.
    for (const auto& [platform, registers] :
         {std::pair{Platform::Android, false}, {Platform::Ios, true}, {Platform::Ios, false}}) {
        HeadlessOptions options = withPush(platform);
        options.dataDir = saves.path();
        AdsRig game(options);
        game.main.sceneController->push_display();
        game.tick(3);
        EXPECT_THAT(game.rig.http.requested, Contains(request).Times(registers ? 1 : 0));
        EXPECT_THAT(game.rig.device.traced, Each(Not(HasSubstr("secret"))));
        EXPECT_EQ(game.main.sceneController->pushCnt, 0) << "the prompt has come and gone";
        EXPECT_TRUE(game.musicPlays());
    }
}

TEST(Push, SubscribesAtMostOnceAMinute) {
    Headless rig(withPush(Platform::Ios));
    RvPushIOS push("app", "1", "push.test");
    // The calls come at 0, 30 and 60 seconds. The one in the middle is dropped, and a full minute
    // is enough for the last to go out.
    for (int halfMinute = 0; halfMinute < 3; ++halfMinute) {
        push._regist();
        rig.tick(30 * AdsRig::SECOND);
    }
    EXPECT_THAT(rig.http.requested, SizeIs(2));
}

TEST(Push, ReadsTheEnvironmentPastCommentsAndSpaces) {
    // The value inside the comment is skipped although it comes first, and the ideographic space
    // before the real one is trimmed.
    EXPECT_EQ(
        RvPushIOS::environmentOf("<!-- <string>production</string> -->\n<string>\u3000development</string>"),
        "development");
    // Production wins even when it stands after development, so the order of the entries does not
    // decide.
    EXPECT_EQ(RvPushIOS::environmentOf("<string>development</string><string>production</string>"),
              "production");
    EXPECT_EQ(RvPushIOS::environmentOf("<!--<string>development</string>-->"), std::nullopt);
}

TEST(Sharing, TakesTheWayThatThePlatformHas) {
    // The expected escaping in the query: space, ampersand, tilde, colon and line break are
    // percent-encoded, while plus, at sign and slash stay as they are. The Japanese text and the
    // arrow go out as their UTF-8 bytes.
    const Lines sharePage{
        "https://c.test/api_v1/tw_common.php?in_msg=Fizzwick%0Aa+b%20%26%7E@%0A"
        "%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92https%3A//c.test/qv-quarn"};
    // Only iOS reports the configured identifier here; Windows answers with a fixed text and
    // Android with an empty one. Android also opens no share page, hence the empty list.
    const struct {
        Platform platform;
        std::string identifier;
        Lines opened;
    } cases[] = {{Platform::Ios, "ID-7", sharePage},
                 {Platform::Windows, "windows dummy ad_id", sharePage},
                 {Platform::Android, "", {}}};
    for (const auto& [platform, identifier, opened] : cases) {
        HeadlessOptions options{.platform = platform};
        options.settings.advertisingId = "ID-7";
        const Headless rig(options);
        const MyTweet share("https://c.test", "Fizzwick", "quarn");
        EXPECT_EQ(share.get_ad_id(), identifier);
        share._send_for_image("a+b &~@", nullptr);
        EXPECT_EQ(rig.device.openedUrls, opened);
    }
}

TEST(Sharing, PrefersTheExtensionAndSendsThePictureAsPng) {
    // Declared before the rig, which is given a pointer to it, so that it outlives the rig.
    ScriptedExtensions extensions;
    extensions.share.answers["isSupported"] = true;
    const Headless rig({.platform = Platform::Ios, .extensions = &extensions});
    MyTweet("https://c.test", "Fizzwick", "quarn")
        ._send_for_image("hi", Picture::fromSymbol("JishaCloseBtn"));
    // The bytes right after the text are the start of a PNG signature, so the picture was encoded
    // before it was handed over.
    EXPECT_THAT(extensions.share.calls, ElementsAre("isSupported", HasSubstr("c.test/qv-quarn \x89PNG")));
    EXPECT_THAT(rig.device.openedUrls, IsEmpty());
}

// The forms with a link put it after the text, two lines down. A picture goes with it through the share
// service; a link alone is handed to the service apart from the text. Without the service, the share page
// gets the whole text, link and all, where there is one.
TEST(Sharing, PostsALinkAfterTheText) {
    const std::string link = "https://v.test/clip";
    const std::string withPicture =
        "tweetWithTextImage Fizzwick\nhi\nアプリ→https://c.test/qv-quarn\n\n" + link;
    // The script records a call as its name and arguments joined by spaces. The space before the
    // link therefore marks it as an argument of its own, whereas in withPicture the link runs on
    // from the line breaks as part of the text.
    const std::string apart = "tweetWithTextURL Fizzwick\nhi\nアプリ→https://c.test/qv-quarn\n\n " + link;
    for (const bool supported : {true, false}) {
        for (const Platform platform : {Platform::Ios, Platform::Android}) {
            ScriptedExtensions extensions;
            extensions.share.answers["isSupported"] = supported;
            const Headless rig({.platform = platform, .extensions = &extensions});
            const MyTweet share("https://c.test", "Fizzwick", "quarn");
            share._send_for_image_movie("hi", nullptr, link);
            share._send_for_movie("hi", link);
            const bool ios = platform == Platform::Ios;
            if (supported && ios) {
                EXPECT_THAT(extensions.share.calls,
                            ElementsAre("isSupported", withPicture, "isSupported", apart));
                EXPECT_THAT(rig.device.openedUrls, IsEmpty());
            } else {
                // On Android the posts do not go through the service even when it says that it is
                // supported.
                EXPECT_THAT(extensions.share.calls, Each(Not(HasSubstr("tweet"))));
                EXPECT_THAT(
                    rig.device.openedUrls,
                    Each(HasSubstr("in_msg=Fizzwick%0Ahi%0A%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92https%3A//"
                                   "c.test/qv-quarn%0A%0Ahttps%3A//v.test/clip")));
                // Each also passes on an empty list, so the count is what proves that iOS opened a
                // page for both posts and Android for none.
                EXPECT_THAT(rig.device.openedUrls, SizeIs(ios ? 2 : 0)) << "supported " << supported;
            }
        }
    }
}

// The bare text and link posts are sent on any platform, and answer with the extension's text or with what
// went wrong, never with an error.
TEST(Sharing, TextAndLinkPostsAnswerWithTheExtensionsTextOrItsError) {
    ScriptedExtensions extensions;
    extensions.share.answers["tweetWithText hi"] = std::string("posted");
    const Headless rig({.platform = Platform::Android, .extensions = &extensions});
    const TweetiOS bridge;
    EXPECT_EQ(bridge.tweet_text("hi"), "posted");
    // A call without a scripted answer gives an empty text, not an error.
    EXPECT_EQ(bridge.tweet_url("hi", "https://v.test"), "");
    EXPECT_THAT(extensions.share.calls,
                ElementsAre("tweetWithText hi", "tweetWithTextURL hi https://v.test"));

    extensions.share.failure = "no share sheet";
    // The answer "posted" is still scripted for this call, but the failure takes its place and
    // comes back as plain text.
    EXPECT_EQ(bridge.tweet_text("hi"), "no share sheet");
    EXPECT_EQ(bridge.tweet_url("hi", "https://v.test"), "no share sheet");
}

// The analytics bridge sends each call with its arguments in order, and reads a yes only from a Boolean true.
TEST(Analytics, SendsItsCallsAndReadsAnswersAsBooleans) {
    ScriptedExtensions extensions;
    extensions.analytics.answers["boolParams on"] = true;
    // The text "true" is not a Boolean, so boolParams must read it as no.
    extensions.analytics.answers["boolParams text"] = std::string("true");
    extensions.analytics.answers["isIpad"] = true;
    const Headless rig({.extensions = &extensions});
    UMeng::startWithConfigure("app", "wx", "wx-secret", "qq", "fb", "tw", "tw-secret");
    UMeng::shareImangeText("card.png", "look");
    UMeng::shareWebUrl("title", "about", "https://c.test", "thumb.png");
    EXPECT_THAT(
        extensions.analytics.takeCalls(),
        ElementsAre("startWithConfigure app wx wx-secret qq fb tw tw-secret", "shareImangeText card.png look",
                    "shareWebUrl title about https://c.test thumb.png"));
    EXPECT_TRUE(UMeng::boolParams("on"));
    EXPECT_FALSE(UMeng::boolParams("text"));
    EXPECT_FALSE(UMeng::boolParams("unset"));
    EXPECT_TRUE(UMeng::isIpad());
    // The secrets do travel to the extension, as the first call above shows, but no line of the
    // log may repeat them.
    EXPECT_THAT(rig.device.traced, Each(Not(HasSubstr("secret"))));
}

// Each listener setter of the two bridges fills the slot of its own event code, and each code reaches only
// its slot.
TEST(StatusSlots, EachSetterHearsItsOwnCode) {
    ScriptedExtensions extensions;
    const Headless rig({.extensions = &extensions});
    std::vector<int> heard;
    // The listener copies the code, because the parameter is gone once hear returns, and refers to
    // heard, which lives to the end of the test.
    const auto hear = [&heard](int code) { return [&heard, code] { heard.push_back(code); }; };

    AdmobAdvert ads;
    using AdSetter = void (AdmobAdvert::*)(AdmobAdvert::Listener);
    // The position in this array is the event code that the setter has to answer to, from 0 for
    // the interstitial's close to 16 for the banner's failed load. Reordering the entries changes
    // what the test expects.
    const std::array<AdSetter, 17> adSetters{&AdmobAdvert::setInterstitialCloseListener,
                                             &AdmobAdvert::setInterstitialShowListener,
                                             &AdmobAdvert::setInterstitialShowFailListener,
                                             &AdmobAdvert::setInterstitialDidLoadListener,
                                             &AdmobAdvert::setInterstitialLoadFailListener,
                                             &AdmobAdvert::setInterstitialClickListener,
                                             &AdmobAdvert::setVideoCloseListener,
                                             &AdmobAdvert::setVideoClickListener,
                                             &AdmobAdvert::setVideoShowListener,
                                             &AdmobAdvert::setVideoDidLoadListener,
                                             &AdmobAdvert::setVideoLoadFailListener,
                                             &AdmobAdvert::setVideoRewardSuccessListener,
                                             &AdmobAdvert::setVideoRewardFailListener,
                                             &AdmobAdvert::setBannerDidShowListener,
                                             &AdmobAdvert::setBannerCloseListener,
                                             &AdmobAdvert::setBannerDidLoadListener,
                                             &AdmobAdvert::setBannerLoadFailListener};
    // All slots are filled before the first report. A code that reached a second slot would add an
    // entry, and a setter that filled the wrong slot would put a number out of place.
    for (int code = 0; code < static_cast<int>(adSetters.size()); ++code)
        (ads.*adSetters.at(code))(hear(code));
    for (int code = 0; code < static_cast<int>(adSetters.size()); ++code) extensions.network.report(code);
    std::vector<int> codes(adSetters.size());
    std::iota(codes.begin(), codes.end(), 0);
    EXPECT_EQ(heard, codes);

    heard.clear();
    UMeng analytics;
    analytics.setShareResultFailListener(hear(0));
    analytics.setShareResultSuccessListener(hear(1));
    analytics.setShareResultCancelListener(hear(2));
    analytics.setShareResultShowMenuView(hear(3));
    // Five codes are reported for four setters; code 4 has no listener among them and must add
    // nothing.
    for (int code = 0; code < 5; ++code) extensions.analytics.report(code);
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace fizzwick
