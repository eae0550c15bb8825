#include <string>

#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

using StageTimingTest = SteppedPlay;

/// Stage 2 as far as the ugly man's door, opened with his key, the music in hand.
const std::string UGLY_MANS_DOOR_OPEN =
    "stage 2\ntap door0_mc\ntap room0_mc\ntap room0_mc\ntap cd_mc\ndrag KEY room4_mc\ntap door4_mc";

TEST_F(StageTimingTest, TheBrothersGameIsHeardOnHisScreenForAsLongAsHePlays) {
    const auto heard = [this] { return player.game().rig.audio.isPlaying("RetroGameSound"); };
    run("stage 3\ntap item:CAKE\nwait 3000");
    EXPECT_FALSE(heard());
    run("tap left_btn\nwait 20");
    EXPECT_TRUE(heard());
    run("tap right_btn\nwait 20");
    EXPECT_FALSE(heard());
    run("drag CAKE otouto_mc\nwait 20");
    EXPECT_FALSE(heard());
}

// The walkthrough shows that a second OK changes nothing; only here can the cursor be seen to move on.
TEST_F(StageTimingTest, TheRetroGamesCursorMovesOnAfterACommandIsChosen) {
    run("stage 3\ntap item:CAKE\ndrag CAKE otouto_mc\ntap chest_mc\ntap chest_mc\ndrag FORK otouto_mc\n"
        "tap item:GAMECTRL\ntap right_btn\nwait 15\ndrag GAMECTRL 320,300\n"
        "hold pad.down_btn 6\ntap pad.ok_btn");
    EXPECT_NE(clip("board2.cursor_mc").y(), clip("board2.sentaku1").y());
    run("hold pad.up_btn 6");
    EXPECT_EQ(clip("board2.cursor_mc").y(), clip("board2.sentaku1").y());
}

TEST_F(StageTimingTest, TheRainIsHeardUntilTheCloudHasGoneByAndNotAgain) {
    constexpr int CLOUD_OVERHEAD_FRAME = 466;  // The stage's clip moves the cloud away after this frame,
    constexpr int CLOUD_GONE_FRAME = 493;      // and out of every window at this one.
    const auto heard = [this] { return player.game().rig.audio.isPlaying("RainSound"); };
    const auto runTo = [this](int frame) {
        while (walk::Game::play().stage().currentFrame() < frame) run("wait 1");
    };
    run("stage 0\ntap item:KASA_YELLOW\ndrag KASA_YELLOW sh\nwait 20");
    EXPECT_TRUE(heard());
    // It goes on from where it is, and does not start over on every tick that the cloud is in view.
    int starts = 0;
    {
        const Connection counting = countStarts("RainSound", starts);
        run("wait 48");
    }
    EXPECT_LE(starts, 1);
    runTo(CLOUD_OVERHEAD_FRAME);
    EXPECT_TRUE(heard());
    runTo(CLOUD_GONE_FRAME + 1);
    EXPECT_FALSE(heard());
    run("wait 40");
    EXPECT_FALSE(heard());
}

TEST_F(StageTimingTest, TheLightKeepsItsTimeWhileAllElseStandsStill) {
    run("stage 5\ntap clock_tap\ntap hokouBtn_mc\nawait singou_mc yellow");
    const int frame = walk::Game::play().stage().currentFrame();
    run("wait 48");
    EXPECT_EQ(clip("singou_mc").currentLabel(), "yellow");
    run("wait 1");
    EXPECT_EQ(clip("singou_mc").currentLabel(), "red");
    EXPECT_EQ(walk::Game::play().stage().currentFrame(), frame);
}

// The ghost goes round its loop again before the outcome pop-up stops the stage, and the joke is told once.
TEST_F(StageTimingTest, ThePrankEndsOnASingleBoke) {
    int bokes = 0;
    const Connection counting = countStarts("BokeSound", bokes);
    run("stage 22\ntap flag_mc\ntap door_mc\ndrag FLAG guest_mc\nexpect gameover 0\nwait 60");
    EXPECT_EQ(bokes, 1);
}

// On his way the ugly man opens doors that already stand open. Only his own door moves: it opens as he
// dashes out and shuts behind him when he is home.
TEST_F(StageTimingTest, ADoorIsHeardOnlyWhenItMoves) {
    run(UGLY_MANS_DOOR_OPEN);
    int doorSounds = 0;
    const Connection counting = countStarts("DoorOpenSound", doorSounds);
    run("drag CD room4_mc\nawait busa_to_floor1\nawait door1_mc shut");
    EXPECT_EQ(doorSounds, 2);
}

// Turning back on the last frames of the climb must not land him on the walk's resting frame.
TEST_F(StageTimingTest, TheUglyManGetsHomeWhereverTheMusicStops) {
    run(UGLY_MANS_DOOR_OPEN + "\ndrag CD room4_mc");
    for (const int frame : {2, 40, 68, 69, 70, 71}) {
        SCOPED_TRACE(frame);
        run("await busa_to_floor2 " + std::to_string(frame));
        run("tap room4_mc\nawait busa_to_floor1\nawait door1_mc shut");
        EXPECT_TRUE(clip("room1_mc.busamen_mc").visible);
        EXPECT_FALSE(clip("busa_compo").visible);  // He turned back, and never reached the player himself.
        run("wait 2\ntap room4_mc");
    }
}

// The girl the handsome man leads off still plays out her swoon after the clear, and must not then be
// carried off as she is when the hero runs into her alone.
TEST_F(StageTimingTest, AfterTheHandsomeMansClearTheGirlIsNotCarriedOff) {
    run(UGLY_MANS_DOOR_OPEN +
        "\ndrag CD room4_mc\nawait door1_mc open\ntap room1_mc\ntap door2_mc\nwait 20\n"
        "drag ITACHOCO room2_mc\nawait door3_mc open\nwait 20\ntap room3_mc\n"
        "drag IKEMEN butsukari_area\ntap susumu_btn\nexpect clear 5\nawait dekami_korobi_hore2 102\nwait 60");
    EXPECT_FALSE(clip("gameover_mc1").visible);
}

// Only a play's first outcome counts: a game over that a timeline calls after the clear changes nothing.
TEST_F(StageTimingTest, AGameOverCalledAfterTheClearChangesNothing) {
    run("stage 17\ntap kani_mc\ndrag KANI akira_mc\ntap suika_mc\nexpect clear 2");
    clip("akira_mc").gotoAndStop("FRAME_AFTER");  // Akira's admiring ends in a game over.
    run("wait 60");
    EXPECT_TRUE(walk::Game::play().clearFlg());
    EXPECT_FALSE(walk::Game::play().gameoverFlg());
}

}  // namespace
}  // namespace fizzwick
