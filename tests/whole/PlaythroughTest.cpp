/*
 * Plays the whole game on one save, then checks that every stage is cleared, the high score is
 * above zero and every card is released.
 */
#include <gtest/gtest.h>

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "support/ShippedGame.h"
#include "whole/Playthrough.h"

namespace fizzwick::walk {
namespace {

TEST(WholeGame, OneSaveGoesFromTheFirstSplashToEveryCardAndTheCredits) {
    Playthrough game;
    game.playAll();

    // Read only after playAll, whose last step restarts the game.
    const StatusManager& progress = *Game::main().stm;
    EXPECT_EQ(progress.stageClearNum(), shipped::STAGES);
    EXPECT_GT(progress.hiscore(), 0);
    ASSERT_EQ(Game::main().pro->COLLECTION_NUM(), shipped::CARDS);
    for (int card = 0; card < shipped::CARDS; ++card)
        EXPECT_TRUE(progress.isCollectionRelesed(card)) << "card " << card;
}

}  // namespace
}  // namespace fizzwick::walk
