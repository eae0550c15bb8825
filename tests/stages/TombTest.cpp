/*
 * Plays the walkthroughs of stage 29 to their ends and checks that neither the game nor its stage
 * is left displaced vertically by a shake.
 */
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "support/Fixtures.h"
#include "walk/Player.h"

namespace fizzwick {
namespace {

TEST(TombTest, BothShakesAreAtRestUnderEveryOutcomePopUp) {
    for (const walk::Play& play : walk::readPlays(testFile("walkthroughs/stage29.walk"))) {
        SCOPED_TRACE(play.title);
        walk::Player player(play, {});
        player.run();
        EXPECT_EQ(walk::Game::play().y(), 0);
        EXPECT_EQ(walk::Game::play().stage().y(), 0);
    }
}

}  // namespace
}  // namespace fizzwick
