#include "ads/AdsRig.h"
#include "services/MyTweet.h"
#include "services/RvPushIOS.h"

namespace fizzwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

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
    for (int halfMinute = 0; halfMinute < 3; ++halfMinute) {
        push._regist();
        rig.tick(30 * AdsRig::SECOND);
    }
    EXPECT_THAT(rig.http.requested, SizeIs(2));
}

TEST(Push, ReadsTheEnvironmentPastCommentsAndSpaces) {
    EXPECT_EQ(
        RvPushIOS::environmentOf("<!-- <string>production</string> -->\n<string>\u3000development</string>"),
        "development");
    EXPECT_EQ(RvPushIOS::environmentOf("<string>development</string><string>production</string>"),
              "production");
    EXPECT_EQ(RvPushIOS::environmentOf("<!--<string>development</string>-->"), std::nullopt);
}

TEST(Sharing, TakesTheWayThatThePlatformHas) {
    const Lines sharePage{
        "https://c.test/api_v1/tw_common.php?in_msg=Fizzwick%0Aa+b%20%26%7E@%0A"
        "%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92https%3A//c.test/qv-quarn"};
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
    ScriptedExtensions extensions;
    extensions.share.answers["isSupported"] = true;
    const Headless rig({.platform = Platform::Ios, .extensions = &extensions});
    MyTweet("https://c.test", "Fizzwick", "quarn")
        ._send_for_image("hi", Picture::fromSymbol("JishaCloseBtn"));
    EXPECT_THAT(extensions.share.calls, ElementsAre("isSupported", HasSubstr("c.test/qv-quarn \x89PNG")));
    EXPECT_THAT(rig.device.openedUrls, IsEmpty());
}

}  // namespace
}  // namespace fizzwick
