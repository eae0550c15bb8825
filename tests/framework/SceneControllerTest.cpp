/*
 * Changes scenes in a running game and checks the curtain's timing, the order in which scenes are
 * told, built and destroyed, and what happens to waiting scenes, saves, suspends and faults
 * meanwhile. Logging scenes stand in for the real ones and write each call to a shared log, which
 * tests take and compare. A change runs in stages: the old scene is removed, swapped for the new
 * one under the closed curtain, and the new one starts later. Several tests act between these
 * stages on purpose.
 */
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "framework/data/StatusManager.h"
#include "framework/storage/MySqlLite.h"
#include "runtime/core/Files.h"
#include "support/LoggingScene.h"
#include "support/RunningGame.h"

namespace fizzwick {
namespace {

using Log = LoggingScene::Log;

class SceneChange : public testing::Test {
protected:
    // The title is opened and its entries cleared, so each test begins with a started title and an
    // empty log.
    SceneChange() {
        LoggingScene::replaceScenes(scenes, log);
        game.open(SceneClass::Title);
        log.clear();
    }

    Log taken() { return std::exchange(log, {}); }
    void add(SceneClass sceneClass) {
        scenes.addScene(sceneClass);
        game.awaitScene();
    }

    // Declared before the game so that it is destroyed after it: scenes still write to the log as
    // they go.
    Log log;
    RunningGame game;
    SceneController& scenes = *game.main.sceneController;
};

TEST_F(SceneChange, SwapsOnTheEighthTickAndStartsOnTheSeventeenth) {
    const Watched<IFScene> title = scenes.targetScene();
    scenes.toScene(SceneClass::Game);
    game.tick(7);
    // The title hears of its removal early but lives on until the curtain covers the swap.
    EXPECT_EQ(taken(), Log{"title remove"});
    game.tick();
    // The old scene is destroyed before the new one is built, so the two never exist together.
    EXPECT_EQ(taken(), (Log{"title delete", "game built"}));
    EXPECT_FALSE(title);
    game.tick(8);
    EXPECT_EQ(taken(), Log{});
    EXPECT_EQ(scenes.loading().currentFrame(), Loading::HOLD_FRAME);
    // Tick 7 + 1 + 8 + 1 = 17. The curtain then needs seven more to leave the stage.
    game.tick();
    EXPECT_EQ(taken(), Log{"game start"});
    game.tick(7);
    EXPECT_EQ(scenes.loading().parent(), nullptr);
}

TEST_F(SceneChange, WaitsUntilTicksComeFastEnough) {
    scenes.toScene(SceneClass::Game);
    for (int slowTicks = 0; slowTicks < 17 * 4; ++slowTicks) {
        // The extra 25 ms makes each of these 68 ticks a slow one.
        game.rig.clock.advance(25);
        game.tick();
    }
    // The slow ticks earn nothing: 17 normal ones are still needed, as many as in an undisturbed
    // change.
    game.tick(16);
    EXPECT_FALSE(scenes.is_start());
    game.tick();
    EXPECT_TRUE(scenes.is_start());
}

TEST_F(SceneChange, HoldsUnderTheWebInterstitial) {
    AdManager& ads = *game.main.adManager;
    ads.checkOKFlg = true;
    scenes.toScene(SceneClass::Game);
    ASSERT_TRUE(ads._start_interAdMC());
    // 40 ticks are well beyond the 17 of a normal change, so only the ad can be holding the start.
    game.tick(40);
    EXPECT_FALSE(scenes.is_start());
    EXPECT_EQ(game.main.children().back().get(), ads.interAdMC);
    ads._stop_interAdMC();
    EXPECT_EQ(game.awaitScene().name, "game");
}

TEST_F(SceneChange, TwoScenesCanWaitAndComeBackInTurn) {
    add(SceneClass::Data);
    // A waiting scene is kept alive but taken off the stage.
    EXPECT_EQ(scenes.getTaikiScene()->parent(), nullptr);
    add(SceneClass::Game);
    EXPECT_EQ(taken(),
              (Log{"title wait", "data built", "data start", "data wait", "game built", "game start"}));
    // Title and data already wait, and there is no room for a third.
    EXPECT_THROW(scenes.addScene(SceneClass::Title), std::logic_error);

    // The last scene to wait returns first. The third request finds none waiting, so the title
    // stays and the log gets no second return.
    for (const char* expected : {"data", "title", "title"}) {
        scenes.toTaikiFukki();
        EXPECT_EQ(game.awaitScene().name, expected);
        EXPECT_TRUE(scenes.targetScene()->isShown());
    }
    EXPECT_EQ(taken(), (Log{"game remove", "game delete", "data return", "data remove", "data delete",
                            "title return"}));
}

TEST_F(SceneChange, ReplacingDiscardsTheWaitingScenes) {
    add(SceneClass::Data);
    log.clear();
    game.open(SceneClass::Game);
    // The shown scene is told first, then the waiting one, and both are told before either is
    // destroyed.
    EXPECT_EQ(taken(), (Log{"data remove", "title remove", "data delete", "title delete", "game built",
                            "game start"}));
    EXPECT_EQ(scenes.getTaikiScene(), nullptr);
}

TEST_F(SceneChange, ASecondRequestLeavesNoSceneBehind) {
    scenes.toScene(SceneClass::Game);
    game.tick(3);
    // On the third tick the swap is still ahead, so the first request is simply overwritten and
    // its game scene never gets built.
    scenes.toScene(SceneClass::Data);
    // By now, 13 ticks after the first request, data has been built but not started. It must still
    // be removed and destroyed without a start.
    game.tick(10);
    game.open(SceneClass::Game);
    EXPECT_EQ(taken(), (Log{"title remove", "title delete", "data built", "data remove", "data delete",
                            "game built", "game start"}));
}

// The data is read from the save only for the first scene, so a later one keeps what is not written yet.
TEST_F(SceneChange, ASoundSwitchNotYetStoredOutlivesTheChange) {
    Main& main = game.main;
    main.soundNGFlg = main.soSaveFlg = true;
    // The save must hold 1 first. Otherwise reading it again could not be told from keeping the
    // unsaved false.
    game.tickUntil([&] { return main.so->number("soundNg") == 1; }, 25);
    main.soundNGFlg = false;
    main.soSaveFlg = true;
    game.open(SceneClass::Game);
    EXPECT_FALSE(main.soundNGFlg);
}

// Each change backs up what was saved since the last backup, so that one which failed is made again.
TEST_F(SceneChange, BacksUpWhatWasSavedSince) {
    const auto saved = [&](const char* file) {
        return readFile(game.rig.runtime.dataDir / file).value_or("");
    };
    const std::string before = saved("quarnDB.db");
    game.main.stm->setHiscore(4321);
    game.tickUntil([&] { return saved("quarnDB.db") != before; }, 25);
    // The backup has to lag behind before the change, or its being equal afterwards would prove
    // nothing.
    ASSERT_NE(saved("quarnDB_BACKUP.db"), saved("quarnDB.db"));
    game.open(SceneClass::Game);
    EXPECT_EQ(saved("quarnDB_BACKUP.db"), saved("quarnDB.db"));
}

// The first round reaches the started title. In the second the title is already removed and the
// next scene not yet started, so neither hears anything.
TEST_F(SceneChange, OnlyAStartedSceneHearsOfSuspendAndResume) {
    for (int round = 0; round < 2; ++round) {
        game.rig.runtime.deactivate();
        game.rig.runtime.activate();
        scenes.toScene(SceneClass::Game);
    }
    EXPECT_EQ(taken(), (Log{"title suspend", "title resume", "title remove"}));
}

// An exception from a scene's suspend or resume goes to the faulted signal and must not stop the
// runtime from changing its tick rate.
TEST(SceneFaults, AreReportedWhileTheGameStillSleepsAndWakes) {
    struct Failing final : IFScene {
        void _start() override {}
        void _remove() override {}
        void _chudan() override { throw std::runtime_error("cannot suspend"); }
        void _active() override { throw std::runtime_error("cannot resume"); }
    };
    RunningGame game;
    game.main.sceneController->registScence(SceneClass::Title, [] { return std::make_shared<Failing>(); });
    game.open(SceneClass::Title);
    std::vector<std::string> faults;
    const Connection reported =
        runtime().faulted.connect([&](const std::string& fault) { faults.push_back(fault); });

    runtime().deactivate();
    EXPECT_EQ(runtime().tickRate(), 0);
    runtime().activate();
    EXPECT_EQ(runtime().tickRate(), 24);
    EXPECT_EQ(faults, (std::vector<std::string>{"cannot suspend", "cannot resume"}));
}

TEST_F(SceneChange, TheCurtainHidesEverythingAndTakesTheTouches) {
    scenes.toScene(SceneClass::Game);
    EXPECT_TRUE(Pointer::targetAt({320, 480}).isWithin(scenes.loading()));

    Loading curtain;
    for (const int frame : {Loading::SWAP_FRAME, Loading::HOLD_FRAME}) {
        curtain.gotoAndStop(frame);
        const auto over = [&](Color color) {
            return Picture::capture(curtain, View::PAINTED, 0.5, color)->toPng();
        };
        // Pictures over black and over white are equal only if each pixel is opaque, since a
        // half-clear one would mix in a different background.
        EXPECT_TRUE(over(0x000000) == over(0xFFFFFF)) << "something shows through on frame " << frame;
    }
}

// The two heights lie on either side of the limit: at 1159 nothing is added, at 1160 both bands
// are.
TEST(BlackBands, CoverWhatLiesBeyondThePaintedAreaOnTallScreens) {
    for (const int height : {1159, 1160}) {
        Log log;
        RunningGame game({.height = height});
        LoggingScene::replaceScenes(*game.main.sceneController, log);
        const IFScene& scene = game.open(SceneClass::Title);
        std::vector<Rect> above;
        // Children after the scene are drawn over it, so this collects what covers it.
        for (int i = game.main.childIndex(scene) + 1; i < game.main.numChildren(); ++i) {
            above.push_back(game.main.childAt(i).globalBounds());
        }
        // The painted area runs from -100 to 1060. The upper band ends at -249 + 150 = -99 and the
        // lower begins at 1059, so each overlaps it by one unit and leaves no gap.
        const std::vector<Rect> bands{{0, -249, 640, 150}, {0, 1059, 640, 150}};
        EXPECT_EQ(above, height == 1160 ? bands : std::vector<Rect>{});
    }
}

}  // namespace
}  // namespace fizzwick
