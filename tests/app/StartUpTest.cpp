/*
 * Starts and stops the whole game on a headless rig and checks what a launch does: splash, curtain
 * and title order, asset folder, screen fitting, stored settings, install registration and the
 * page shown for a broken save. Time moves only when a test ticks the rig. Tests that launch more
 * than once keep one rig across the launches, so the save, audio and HTTP fakes carry over while
 * the game object is new. That separates what is stored from what must die with the game.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "ads/AdManager.h"
#include "framework/data/Pro.h"
#include "framework/sound/SoundMaster.h"
#include "framework/storage/MySqlLite.h"
#include "support/Environment.h"
#include "support/LoggingScene.h"
#include "support/RunningGame.h"
#include "support/ShippedGame.h"

namespace fizzwick {
namespace {

// The scene factories are replaced right after startGame(), before the first tick, so that the
// title is already a logging one when it gets built.
TEST(StartUp, TheSplashLeadsToTheTitleWhichLoadsTheDataUnderTheCurtain) {
    LoggingScene::Log log;
    Headless rig;
    Main& main = startGame();
    LoggingScene::replaceScenes(*main.sceneController, log);
    // Calling startGame() while a game is running returns that same game.
    EXPECT_EQ(&startGame(), &main);

    // The curtain comes up somewhere in ticks 36 to 42 and the data is still unread at 42. Tick 43
    // loads the data, then builds and starts the title. Other tests here count on that 43.
    rig.tick(35);
    EXPECT_FALSE(main.sceneController->loading().isShown());
    rig.tick(7);
    EXPECT_TRUE(main.sceneController->loading().isShown());
    EXPECT_EQ(main.pro->STAGE_NUM(), 0);
    rig.tick();
    EXPECT_EQ(main.pro->STAGE_NUM(), shipped::STAGES);
    EXPECT_EQ(log, (LoggingScene::Log{"title built", "title start"}));
}

// `FIZZWICK_ASSETS= fizzwick` means the assets of the build or installation, not a folder with no name.
TEST(StartUp, TakesItsAssetsFromTheFolderSetAndAnEmptySettingSetsNone) {
    const Environment setting("FIZZWICK_ASSETS", "/elsewhere/assets");
    EXPECT_EQ(findAssets(), "/elsewhere/assets");
    setenv("FIZZWICK_ASSETS", "", 1);  // NOLINT(concurrency-mt-unsafe): no thread reads it now.
    const std::filesystem::path fromEmpty = findAssets();
    unsetenv("FIZZWICK_ASSETS");  // NOLINT(concurrency-mt-unsafe)
    // With the variable unset, findAssets() must give the same folder as with the empty setting,
    // which shows that both take the same path.
    EXPECT_EQ(fromEmpty, findAssets());
    EXPECT_EQ(fromEmpty.filename(), "assets");
}

// The design area is 640 by 960, scaled to fit and centred, with the spare room given to one axis.
// For 768x1024 the scale is 1024 / 960, so the width is 720 and the left edge (640 - 720) / 2 =
// -40. For 1080x1920 the height 1137.8 is cut to 1137 and the top to -88.
TEST(StartUp, FitsTheScreen) {
    struct Case {
        HeadlessOptions screen;
        std::array<int, 4> fields;
        // What is shown reaches at most 100 units past the design area on each side. 500x1000 has
        // a full height of 1280 but shows 960 + 200 = 1160, and 1200x1200 shows 640 + 200 = 840 of
        // 960.
        Rect shown;
    };
    for (const auto& [screen, fields, shown] : {
             Case{{.width = 320, .height = 480}, {0, 0, 640, 960}, {0, 0, 640, 960}},
             Case{{.width = 768, .height = 1024}, {-40, 0, 720, 960}, {-40, 0, 720, 960}},
             Case{{.width = 1080, .height = 1920}, {0, -88, 640, 1137}, {0, -88, 640, 1137}},
             Case{{.width = 500, .height = 1000}, {0, -100, 640, 1280}, {0, -100, 640, 1160}},
             Case{{.width = 1200, .height = 1200}, {-100, 0, 960, 960}, {-100, 0, 840, 960}},
             Case{{.width = 1920, .height = 1080, .platform = Platform::Windows},
                  {0, 0, 640, 960},
                  {0, 0, 640, 960}},
         }) {
        const RunningGame game(screen);
        const Main& main = game.main;
        EXPECT_EQ((std::array{main.stdX, main.stdY, main.displayWidth, main.displaynHeight}), fields);
        EXPECT_EQ(main.visibleArea(), shown) << screen.width << "x" << screen.height;
    }
}

// The save survives in the rig, so the second launch finds "ini" at 1 and sets show_cross. The
// video flag lives only in memory and must start out false again.
TEST(StartUp, ASecondLaunchIsKnownAndInheritsNothingElse) {
    const Headless rig;
    Main& first = startGame();
    EXPECT_FALSE(first.show_cross);
    first.shori.isPlayingVideo = true;
    stopGame();
    EXPECT_FALSE(Main::exists());

    const Main& second = startGame();
    EXPECT_TRUE(second.show_cross);
    EXPECT_EQ(second.so->number("ini"), 1);
    EXPECT_FALSE(second.shori.isPlayingVideo);
}

// The stored 2 is neither 0 nor 1. The flag and the mixer must read it alike, or the switch would
// show one state while the speakers follow another.
TEST(StartUp, AnOddStoredSoundSwitchIsOffOnScreenAndInTheSpeakers) {
    Headless rig;
    startGame().so->data["soundNg"] = 2;
    Main::getInstance().so->flush();
    stopGame();

    Main& next = startGame();
    // The stored switch is read with the data on tick 43.
    rig.tick(43);
    EXPECT_TRUE(next.soundNGFlg);
    next.soundMaster->playSE(SoundMaster::SE_Click);
    EXPECT_EQ(rig.audio.playing().at(0).gain, 0);
}

TEST(StartUp, TheGameCanBeStoppedAtAnyMomentOnTheWayToTheTitle) {
    Headless rig;
    // The moments fall before, during and after the curtain's arrival, and on both sides of the
    // title being built on tick 43.
    for (const int ticks : {0, 20, 39, 44, 60}) {
        // Watched does not keep its object alive, so both turn false after stopGame() only if
        // nothing else still holds the game or the scene.
        const Watched<Main> main = &startGame();
        rig.tick(ticks);
        const Watched<IFScene> scene = main->sceneController->targetScene();
        EXPECT_EQ(static_cast<bool>(scene), ticks >= 44);
        stopGame();
        EXPECT_FALSE(main || scene);
        EXPECT_EQ(rig.audio.playing().size(), 0U);
        rig.tick(48);  // No timer or listener of the dead game may fire.
    }
}

TEST(StartUp, RegistersTheInstallAtEveryStartUntilTheServerAccepts) {
    Headless rig({.platform = Platform::Ios, .settings = {.contentServer = "http://content.test"}});
    const auto registrationsWith = [&](int status) {
        std::vector<std::string> seen;
        // The fake server notes only install requests and gives others a default reply. It writes
        // to a local by reference, so the game is stopped before the lambda returns.
        rig.http.server = [&](const std::string& url) {
            if (url.find("/install/") == std::string::npos) return HttpReply{};
            seen.push_back(url);
            return HttpReply{.status = status};
        };
        startGame();
        rig.tick(5);
        stopGame();
        return seen;
    };
    const auto one = testing::ElementsAre(
        testing::MatchesRegex(R"(http://content\.test/install/quarn_install\.php\?ram=[0-9]{1,5}&os=1)"));
    // The order matters: the three refusals come first and each leads to a new try at the next
    // start, while the 200 is remembered in the save and silences the start after it.
    for (const int status : {0, 404, 500, 200}) EXPECT_THAT(registrationsWith(status), one) << status;
    EXPECT_THAT(registrationsWith(200), testing::IsEmpty());
}

TEST(StartUp, NothingGoesOutWithoutAServer) {
    RunningGame game;
    game.main.sceneController->push_display();
    game.tick(48);
    EXPECT_THAT(game.rig.http.requested, testing::IsEmpty());
}

TEST(StartUp, AndroidGetsNoUnaskedInterstitialAndNoPush) {
    for (const Platform platform : {Platform::Android, Platform::Ios}) {
        const RunningGame game({.platform = platform});
        const bool expected = platform == Platform::Ios;
        const AdManager& ads = *game.main.adManager;
        EXPECT_EQ(ads.interAdMC->getHouchiOn(), expected);
        EXPECT_EQ(ads.interAdMC->getChudanFukkiOn(), expected);
        // On iOS the two calls together count once, and on Android not at all.
        game.main.sceneController->push_display();
        game.main.sceneController->push_display();
        EXPECT_EQ(ads.zengamenCnt, expected ? 1 : 0);
    }
}

TEST(StartUp, TheErrorPageStaysOnTopWhileTheCurtainMovesBeneathIt) {
    // Declared before the rig, so the folder is removed only after the rig that uses it is gone.
    const TempDir saves;
    // A file of 4096 x characters has no SQLite header, so it cannot be opened as a database.
    std::ofstream(saves.path() / "quarnDB.db") << std::string(4096, 'x');
    Headless rig({.dataDir = saves.path()});
    const Main& main = startGame();
    for (int tick = 0; tick < 72; ++tick) {
        rig.tick();
        // Checked on each tick because the curtain is added and removed along the way, and a child
        // added last would otherwise cover the page.
        ASSERT_EQ(main.children().back()->name, "error_overlay") << "on tick " << tick;
    }
    EXPECT_TRUE(main.sceneController->is_start());
}

}  // namespace
}  // namespace fizzwick
