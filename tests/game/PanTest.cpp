/*
 * Taps the pan buttons and calls the scene's own pan methods, then checks where the stage comes to
 * rest and which buttons show. A pan runs over ticks, so a test waits for a button or ticks past
 * the end before it reads the stage's position. The last test counts the rings that presses leave
 * on the scene.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "framework/MyClickManager.h"
#include "game/scene/TapEffect.h"

namespace fizzwick {
namespace {

TEST(Pan, TheButtonsLeadToTheEdgesOfTheArt) {
    Play play;
    GameScene& scene = play.begin();
    // The half screen on the right is out of the player's reach, and screen 0 is the last.
    EXPECT_FALSE(play.shows("right_btn"));
    play.tapOn("left_btn");
    EXPECT_EQ(scene.stageMoveNo(), -1);
    EXPECT_FALSE(play.shows("left_btn"));
    EXPECT_EQ(play.ticksUntil([&] { return play.shows("right_btn"); }), 13);
    EXPECT_EQ(play.stage().x(), 640);

    play.tapOn("right_btn");
    play.await("left_btn");
    EXPECT_EQ(play.stage().x(), -320);
}

TEST(Pan, TheLockStopsThePlayerButNotTheStage) {
    Play play;
    GameScene& scene = play.begin();
    scene.lockStageMove();
    scene.moveStageLeft();
    EXPECT_EQ(scene.stageMoveNo(), 0);

    scene.moveStage(-1);
    // The pan in the first test brings its button back after 13 ticks, so 20 are enough to end
    // this one.
    play.tick(20);
    EXPECT_EQ(play.stage().x(), 640);
    EXPECT_FALSE(play.shows("right_btn"));
    scene.unlockStageMove();
    EXPECT_TRUE(play.shows("right_btn"));
}

TEST(Pan, AStageSentOutOfRangeStaysThereUntilAButtonStepsBackIn) {
    Play play;
    GameScene& scene = play.begin();
    scene.moveStage(1);
    // Asking for 0 does not bring the stage back: it rests at -640, not at the -320 where the
    // right button leaves it.
    scene.moveStage(0);
    play.tick(20);
    EXPECT_EQ(play.stage().x(), -640);

    play.tapOn("left_btn");
    play.tick(20);
    EXPECT_EQ(play.stage().x(), -320);
}

TEST(Pan, ASecondTapOnAButtonThatHasJustHiddenDoesNotFallOnTheStageButOneShownAgainTakesIt) {
    Play play;
    play.begin();
    int stageTaps = 0;
    play.main.myClickManager->addEventListener(play.stage(), [&] { ++stageTaps; });
    // Taken while the button shows, so that all three taps land on the same point whatever is
    // there by then.
    const Point left = play.middleOf("left_btn");
    play.rig.tap(left);
    play.tick(2);
    play.rig.tap(left);
    EXPECT_EQ(stageTaps, 0);
    EXPECT_EQ(play.scene().stageMoveNo(), -1) << "nor steps again";

    play.await("right_btn");
    play.rig.tap(left);
    EXPECT_EQ(stageTaps, 1) << "once the pan is over";

    // A button that an unlock shows during a pan takes a tap at once.
    GameScene& scene = play.scene();
    play.tapOn("right_btn");
    scene.moveStage(-1);
    scene.unlockStageMove();
    play.tapOn("right_btn");
    // A swallowed tap would have left this at -1.
    EXPECT_EQ(scene.stageMoveNo(), 0);
}

/// Where the rings in use are, in pool order.
std::vector<double> ringXs(const GameScene& scene) {
    std::vector<double> xs;
    for (const auto& child : scene.children()) {
        if (dynamic_cast<const TapEffect*>(child.get()) != nullptr && child->visible)
            xs.push_back(child->x());
    }
    return xs;
}

TEST(TapRings, TheOldestIsReusedButNotOneThatHasJustStarted) {
    Play play;
    const GameScene& scene = play.begin();
    // Presses at 200 to 209 take all ten rings; with no tick between, none may be reused, so the
    // one at 210 gets none.
    for (int press = 0; press < 11; ++press) play.rig.tap({200.0 + press, 300});
    EXPECT_EQ(ringXs(scene).size(), 10U);
    EXPECT_THAT(ringXs(scene), testing::Not(testing::Contains(210)));

    play.tick();
    play.rig.tap({400, 300});
    EXPECT_EQ(ringXs(scene).front(), 400);
    // The older rings are now 25 ticks old and gone, while the one at 400 is 24 old and has one
    // left.
    play.tick(24);
    EXPECT_THAT(ringXs(scene), testing::ElementsAre(400));
    play.tick();
    play.tapOn("header_mc.sound_btn");
    EXPECT_THAT(ringXs(scene), testing::IsEmpty());
}

}  // namespace
}  // namespace fizzwick
