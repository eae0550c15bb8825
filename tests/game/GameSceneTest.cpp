/*
 * Drives the game scene through Play, tick by tick, and checks when the stage beneath it is
 * allowed to run: held by the opening title, by pop-ups and by the white fade. The stage's own
 * tick counter is the main witness, compared before and after each hold. Other tests cover the
 * score, the sound switch with its saved state, the layout on a tall screen and the snapshot
 * picture. Exact tick counts are part of the expected behaviour, so a change in animation timing
 * shows up here.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "framework/sound/SoundMaster.h"
#include "game/scene/Snapshot.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace fizzwick {
namespace {

TEST(GameScene, TheTitleHoldsTheStageUntilItStartsToFade) {
    Play play;
    play.main.stm->setHowToPlayFlg(true);
    // Stages are counted from 0, so 9 is shown as the tenth, in the header with full-width digits.
    GameScene& scene = play.enter(9);
    EXPECT_EQ(scene.textField("stageTitlePop.title_mc.stageNo_logo._text").text(), "第10关");
    EXPECT_EQ(scene.textField("header_mc.stageNo_text").text(), "１０");

    // Each wait goes on from where the last one ended: the stage's first tick comes at 72, the
    // header arrives at 83 and the start flag is set at 84.
    EXPECT_EQ(play.ticksUntil([&] { return play.stage().ticks == 1; }), 72);
    EXPECT_FALSE(scene.stageStartFlg());
    EXPECT_EQ(play.ticksUntil([&] { return scene.child("header_mc").y() == 0; }), 11);
    EXPECT_EQ(play.ticksUntil([&] { return scene.stageStartFlg(); }), 1);
    EXPECT_FALSE(scene.isPopUpActive());
}

TEST(GameScene, APopUpFreezesOnlyTheClipsThatWerePlaying) {
    Play play;
    GameScene& scene = play.begin();
    const Clip& running = play.stage().add<Clip>("game/item-twinkle");
    Clip& resting = play.stage().add<Clip>("game/item-twinkle");
    Clip& doomed = play.stage().add<Clip>("game/item-twinkle");
    // Stopped before the pop-up opens, so that closing it can be seen to restart only what the
    // pop-up itself had stopped.
    resting.stop();

    play.tapOn("header_mc.menu_btn");
    // Clips are stopped on the first tick under the pop-up, so the frame and the tick count to
    // compare with are read after it.
    play.tick();
    const int frame = running.currentFrame();
    const int ticks = play.stage().ticks;
    // This clip was playing when the pop-up stopped the others and is gone by the time they are
    // started again; resuming has to cope with that.
    doomed.removeFromParent();
    play.awaitOpen(play.pops().menu);
    const Clip& late = play.stage().add<Clip>("game/item-twinkle");
    play.tapOn("menuPop._in.close_btn");
    // Five ticks after the close button the scene is still held. The sixth, below, releases it.
    play.tick(5);
    EXPECT_EQ(running.currentFrame(), frame);
    EXPECT_TRUE(late.isPlaying()) << "only the first tick under a pop-up stops clips";
    EXPECT_EQ(play.stage().ticks, ticks);

    play.tick();
    EXPECT_FALSE(scene.isPopUpActive());
    EXPECT_TRUE(running.isPlaying());
    EXPECT_FALSE(resting.isPlaying());
}

TEST(GameScene, TheWhiteFadeLetsOneStageTickThroughAtFullWhite) {
    Play play;
    GameScene& scene = play.begin();
    const int ticks = play.stage().ticks;
    scene.startFade();
    // The stage stands still for 26 ticks and gets a single one on the 27th, when the screen is
    // wholly white. The next comes 28 ticks later, as the fade ends.
    EXPECT_EQ(play.ticksUntil([&] { return play.stage().ticks > ticks; }), 27);
    EXPECT_EQ(play.rig.draw().pixel(320, 480), 0xFFFFFFFF);
    EXPECT_EQ(play.ticksUntil([&] { return play.stage().ticks > ticks + 1; }), 28);
    play.tick(3);
    EXPECT_FALSE(play.shows("whiteFade_mc"));

    // A pop-up opened during the fade holds the fade too, so that the stage's tick still comes at full white.
    scene.startFade();
    // Ten ticks leave 17 before full white. The 60 ticks under the pop-up would use those up if
    // the fade ran on, and the stage's tick would miss the white.
    play.tick(10);
    play.tapOn("header_mc.menu_btn");
    play.awaitOpen(play.pops().menu);
    play.tick(60);
    play.tapOn("menuPop._in.close_btn");
    const int held = play.stage().ticks;
    play.ticksUntil([&] { return play.stage().ticks > held; });
    EXPECT_EQ(play.rig.draw().pixel(320, 480), 0xFFFFFFFF);
}

TEST(GameScene, TheShakeWaitsUnderAPopUpAndResumesItsPattern) {
    Play play;
    GameScene& scene = play.begin();
    scene.startVib();
    play.tick(2);
    EXPECT_EQ(scene.y(), 3);
    scene.endVib();
    // Ending the shake puts the scene back at 0 at once, without waiting for a tick.
    EXPECT_EQ(scene.y(), 0);
    scene.startVib();
    play.tick();
    EXPECT_EQ(scene.y(), -2);
    scene.openMenuPop();
    play.tick(4);
    // Under a pop-up the scene stays at the offset it had, neither shaking on nor returning to 0.
    EXPECT_EQ(scene.y(), -2);
}

TEST(GameScene, ARecordIsStoredAndColoursTheScore) {
    Play play;
    play.main.stm->setHiscore(100);
    GameScene& scene = play.begin();
    const TextField& text = scene.textField("score_board._text");
    EXPECT_FALSE(text.isShown());

    // Equalling the stored record of 100 does not count as beating it; the 5 points that follow
    // do.
    scene.addScore(100);
    EXPECT_TRUE(text.isShown());
    EXPECT_FALSE(scene.hiscoreFlg());
    scene.addScore(5);
    EXPECT_TRUE(scene.hiscoreFlg());
    EXPECT_EQ(text.text(), "105");
    EXPECT_EQ(text.style().color, 0xFF6666U);
    EXPECT_EQ(play.main.stm->hiscore(), 105);
    // The earlier record is kept beside the new one, so the two differ from here on: 100 before,
    // 105 now.
    EXPECT_EQ(scene.preHiscore(), 100);
}

TEST(GameScene, TheSoundButtonTogglesAndAsksForASave) {
    Play play;
    const Clip& button = play.begin().child("header_mc.sound_btn");
    for (const bool muted : {true, false}) {
        // Cleared before each tap, so that a flag left from the first round cannot pass for the
        // second round's request.
        play.main.soSaveFlg = false;
        play.tap(button);
        EXPECT_EQ(play.main.soundNGFlg, muted);
        EXPECT_EQ(button.currentLabel(), muted ? "FRAME_OFF" : "FRAME_ON");
        EXPECT_TRUE(play.main.soSaveFlg);
    }
}

TEST(GameScene, TheSoundSwitchIsAsThePlayerLeftItAfterARestart) {
    // Outlives the three games, which are started one after another on the same folder. Each round
    // checks the state left by the round before and then taps the button to turn it round for the
    // next.
    const TempDir saves;
    for (const bool muted : {false, true, false}) {
        Play play({.dataDir = saves.path()});
        const Clip& button = play.begin().child("header_mc.sound_btn");
        EXPECT_EQ(button.currentLabel(), muted ? "FRAME_OFF" : "FRAME_ON");
        play.main.soundMaster->playBGM(SoundMaster::BGM_Main1);
        EXPECT_EQ(play.rig.audio.playing().at(0).gain, muted ? 0 : 1);
        play.tap(button);
        // Lets the game run for a little over a second before it is destroyed and the next round
        // reads the folder.
        play.tick(25);
    }
}

TEST(GameScene, ControlsKeepToTheEdgesOfTheScreen) {
    Play tall({.width = 1080, .height = 2340});
    GameScene& scene = tall.begin();
    EXPECT_EQ(scene.child("header_mc").y(), -100);
    EXPECT_EQ(scene.itemCtrl.y(), 920);
    const double okY = scene.child("gameCtrl.ok_btn").localToGlobal({}).y;
    // The button's own place is read from a fresh GameCtrl clip, so moving it in the layout does
    // not break the test; only the offsets 820 and 50 are fixed here.
    EXPECT_EQ(okY, 820 + Clip("GameCtrl").child("ok_btn").y() + 50);
}

TEST(GameScene, TheCameraOpensItsPopUp) {
    Play play;
    play.begin();
    play.tapOn("camera_btn");
    EXPECT_TRUE(play.pops().camera._isActive());
}

TEST(Snapshot, FollowsThePanAndTheFade) {
    Headless rig;
    Container stage;
    stage.add<Shape>(Rect{640, 0, 100, 100}, 0x0000FF);
    // The pan brings the blue square from x 640 to 40, where it covers 40 to 140. The fade begins
    // at y 50, so the pixel at (60, 20) is still blue and the one at (60, 80) is white; (20, 20)
    // lies left of the square and shows the white ground.
    stage.setX(-600);
    Shape fade({0, 50, 640, 860}, 0xFFFFFF);

    const PicturePtr picture = snapshotOf(stage, fade);
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 640, 860}));
    rig.runtime.stage().add<Bitmap>(picture);
    const Image& frame = rig.draw();
    EXPECT_EQ(frame.pixel(20, 20), 0xFFFFFFFF);
    EXPECT_EQ(frame.pixel(60, 20), 0xFF0000FF);
    EXPECT_EQ(frame.pixel(60, 80), 0xFFFFFFFF);
}

}  // namespace
}  // namespace fizzwick
