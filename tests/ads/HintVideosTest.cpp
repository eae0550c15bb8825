/*
 * Plays through the hint pop-ups as a player would, by waiting for buttons to be reachable,
 * tapping them and sitting out the videos. One test earns hints, starts the game again on the same
 * save directory and looks for them there. The other lets a reward arrive when the scene that
 * asked for it has gone.
 */
#include <gtest/gtest.h>

#include "game/Play.h"
#include "menus/data/DataScene.h"

namespace fizzwick {
namespace {

/// A player with the default settings, who taps only what a finger can reach.
class Player final {
public:
    explicit Player(const TempDir& saves) : play({.dataDir = saves.path()}) {}

    Play play;

    void tap(const std::string& path) {
        const Clip& target = play.main.sceneController->targetScene()->child(path);
        // The tap goes to the target's origin, so wait until a touch there lands on the target and
        // not on something above it.
        play.tickUntil([&] { return Pointer::targetAt(target.localToGlobal({})).isWithin(target); });
        play.tick(Main::DEFALT_FPS);  // Pop-ups take no taps until they have opened.
        play.rig.tap(target.localToGlobal({}));
    }
    void watchVideo(const std::string& button) {
        tap(button);
        // Wait for the pause to begin before waiting for its end; the flag is still clear right
        // after the tap, so the second wait alone would pass at once.
        play.tickUntil([&] { return play.main.chudanFlg; });
        play.tickUntil([&] { return !play.main.chudanFlg; });
        play.tick(Main::DEFALT_FPS);
    }
    bool sees(const std::string& path) {
        play.tick(Main::DEFALT_FPS);
        return play.main.sceneController->targetScene()->child(path).isShown();
    }
    void openStageMenu() {
        play.begin();
        tap("header_mc.menu_btn");
    }
    void openCardHint() {
        play.main.sceneController->registScence<DataScene>(SceneClass::Data);
        play.open(SceneClass::Data);
        tap("DataPanel0.icon1");
    }
};

TEST(HintVideos, UnlockHintsThatAreKeptAfterARestart) {
    const TempDir saves;
    {
        // The block ends this game before the next one opens the same saves.
        Player player(saves);
        player.openStageMenu();
        player.watchVideo("menuPop._in.hint_btn");
        player.watchVideo("hintPop._in.hint_btn1");
        player.watchVideo("hintPop._in.hint_btn2");

        player.openCardHint();
        EXPECT_FALSE(player.sees("collectionHintPop._in.hint"));
        player.watchVideo("collectionHintPop._in.hint_btn");
    }
    Player player(saves);
    player.openStageMenu();
    // A plain tap now, with no video to wait for.
    player.tap("menuPop._in.hint_btn");
    for (const std::string hint : {"0", "1", "2"}) EXPECT_TRUE(player.sees("hintPop._in.hint" + hint));
    player.openCardHint();
    EXPECT_TRUE(player.sees("collectionHintPop._in.hint"));
}

TEST(HintVideos, ARewardThatComesAfterItsSceneHasGoneDoesNothing) {
    const TempDir saves;
    Player player(saves);
    player.openStageMenu();
    player.tap("menuPop._in.hint_btn");
    player.play.tick();
    // The ad hangs on the stage, not in the scene, where Player's own tap() looks up its paths.
    player.play.tap(player.play.rig.runtime.stage().child("house_ad.close_btn"));
    player.play.tick(2);
    player.play.open(SceneClass::Title);

    player.play.rig.native.open(ExtensionId::Ads).status.emit({"", R"({"what": 11})"});
    EXPECT_FALSE(player.play.main.stm->isStageHintReleased(0, 0));
}

}  // namespace
}  // namespace fizzwick
