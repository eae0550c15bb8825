/*
 * Checks the stage select: its buttons, its arrows and pages, and the timing of the stamp and the
 * flip that follow a clear. Progress is written to the status before the select is entered, and
 * the scene is then read back by path. Where timing counts, a test waits for something visible and
 * counts ticks from there; elsewhere reachSelect lets all the entrances finish first.
 */
#include "menus/MenuPlayer.h"
#include "support/ShippedGame.h"

namespace fizzwick {
namespace {

// Six stages to a page, numbered on through the pages: stage 13 is SelectPanel2.stage13.
std::string button(int stage) {
    return "SelectPanel" + std::to_string(stage / 6) + ".stage" + std::to_string(stage);
}

// A locked stage is told by its tint: an open one has the default colour transform.
bool isDark(const MenuPlayer& player, int stage) {
    return player.at(button(stage)).colorTransform != ColorTransform{};
}

TEST(Select, OneTapSelectsASecondStartsAndALockedStageIgnoresBoth) {
    MenuPlayer player;
    player.reachSelect();
    for (int stage = 0; stage < shipped::STAGES; ++stage)
        EXPECT_EQ(isDark(player, stage), stage >= 5) << stage;

    player.tap(button(5));
    EXPECT_EQ(player.stm.selectStageNo(), 0);

    player.tap(button(3));
    EXPECT_EQ(player.stm.selectStageNo(), 3);
    EXPECT_TRUE(player.main.sceneController->is_start());
    EXPECT_FALSE(player.sees(button(0) + ".stageTitle_mc"));
    EXPECT_TRUE(player.sees(button(3) + ".stageTitle_mc"));
    EXPECT_EQ(player.reads(button(3) + ".stageTitle_mc._text"), player.main.pro->getStageName(3));

    // The stage is selected by now, so this tap starts it: it is noted as the last one played and
    // the scene is no longer in its started state.
    player.tap(button(3));
    EXPECT_EQ(player.main.lastPlayStageNo, 3);
    EXPECT_FALSE(player.main.sceneController->is_start());
}

TEST(Select, TheSelectedButtonPulsesInTwelveTicks) {
    MenuPlayer player;
    player.reachSelect();
    const Clip& selected = player.at(button(0));
    // Waits for rest first and then for the first step up. The second wait alone could end in the
    // middle of a pulse and put the list below out of step.
    player.tickUntil([&] { return selected.scaleX() == 1; });
    player.tickUntil([&] { return selected.scaleX() > 1; });
    // Five steps up, five down and two at rest make twelve; the thirteenth value is the first of
    // the next pulse.
    for (const double scale : {1.01, 1.02, 1.03, 1.04, 1.05, 1.05, 1.04, 1.03, 1.02, 1.01, 1.0, 1.0, 1.01}) {
        EXPECT_NEAR(selected.scaleY(), scale, 1e-9);
        player.tick();
    }
}

TEST(Select, ANewClearIsStampedAndThenTheNextStageFlipsOpenOnce) {
    MenuPlayer player;
    // Saved as cleared but not as seen on the title, unlike what haveCleared does, so the stamp is
    // still to come.
    player.stm.saveStageClearData(0);
    player.enterSelect();
    player.tickUntil([&] { return player.sees(button(0) + ".clear_mc"); });

    player.tick(17);
    EXPECT_EQ(player.heard("StampSound"), 1);
    player.tick(8);
    player.tap(button(1));
    player.tap("next_btn");
    EXPECT_EQ(player.heard("ClickSound"), 0) << "the select took a tap during the stamp";
    EXPECT_EQ(player.heard("ReleaseSound"), 0);
    player.tick();
    EXPECT_EQ(player.heard("ReleaseSound"), 1);

    player.tick(24);
    // A negative scale shows the button mirrored, part of the way through its flip. It is still
    // dark and ignores a tap; one tick later it takes one.
    EXPECT_EQ(player.at(button(5)).scaleX(), -0.5);
    EXPECT_TRUE(isDark(player, 5));
    player.tap(button(5));
    EXPECT_EQ(player.stm.selectStageNo(), 0);
    player.tick();
    ASSERT_TRUE(player.sees("ReleaseEffect"));
    EXPECT_TRUE(player.at(button(5)).hitTestBox(player.at("ReleaseEffect").position()));
    player.tap(button(5));
    EXPECT_EQ(player.stm.selectStageNo(), 5);

    player.reachSelect();
    EXPECT_TRUE(player.sees(button(0) + ".clear_mc"));
    EXPECT_FALSE(isDark(player, 5));
    // One of each from the first visit: the second visit replays neither.
    EXPECT_EQ(player.heard("StampSound") + player.heard("ReleaseSound"), 2);
}

TEST(Select, ReleasesOnAnotherPageWaitForTheSlideAndFlipTogether) {
    MenuPlayer player;
    player.haveCleared(1);
    // Five stages are open at first and each clear opens one more. Stage 0 opened stage 5, already
    // seen; these two open 6 and 7, on the second page, and leave 8 locked.
    for (const int stage : {1, 2}) player.stm.saveStageClearData(stage);
    player.reachSelect();
    EXPECT_EQ(player.heard("ReleaseSound"), 0);

    player.tap("next_btn");
    player.tick(5);
    EXPECT_EQ(player.heard("ReleaseSound"), 0);
    player.tick();
    EXPECT_EQ(player.heard("ReleaseSound"), 1);
    EXPECT_TRUE(isDark(player, 6));
    player.tick(24);
    EXPECT_FALSE(isDark(player, 6) || isDark(player, 7));
    EXPECT_TRUE(isDark(player, 8));
}

TEST(Select, ArrowsWalkSixPagesAndIgnoreTapsDuringASlide) {
    MenuPlayer player;
    player.reachSelect();
    EXPECT_FALSE(player.sees("prev_btn"));
    for (int page = 1; page <= 5; ++page) {
        player.tap("next_btn");
        // This tap comes during the slide. Had it counted, the page number two ticks later would
        // not be the next one.
        player.tick(4);
        player.tap("prev_btn");
        player.tick(2);
        EXPECT_EQ(player.reads("pageNo_mc._text"), "第" + std::to_string(page + 1) + "页");
        EXPECT_EQ(player.at("SelectPanel" + std::to_string(page)).x(), 0);
        EXPECT_FALSE(player.sees("SelectPanel" + std::to_string(page - 1)));
    }
    EXPECT_FALSE(player.sees("next_btn"));
    player.tapAndWait("prev_btn");
    EXPECT_TRUE(player.sees(button(24)));
}

// The pages beside the current one are hidden but foreseen, so that their icons are made before a turn shows
// them; those farther off wait, which keeps what is made ahead small.
TEST(Select, OnlyThePagesNextToTheCurrentOneAreMadeAhead) {
    MenuPlayer player;
    player.reachSelect();
    const auto foreseen = [&] {
        std::vector<int> pages;
        for (int page = 0; page < 6; ++page) {
            if (player.at("SelectPanel" + std::to_string(page)).foreseen) pages.push_back(page);
        }
        return pages;
    };
    EXPECT_EQ(foreseen(), (std::vector{0, 1}));
    player.tapAndWait("next_btn");
    player.tapAndWait("next_btn");
    EXPECT_EQ(foreseen(), (std::vector{1, 2, 3}));
    EXPECT_FALSE(player.sees("SelectPanel1") || player.sees("SelectPanel3"));
}

TEST(Select, TheLastButtonCarriesTheHiScoreOnceItIsCleared) {
    MenuPlayer player;
    player.haveCleared(shipped::STAGES - 1);
    player.stm.setHiscore(4200);
    player.reachSelect();
    EXPECT_EQ(player.scene().find(button(shipped::LAST_STAGE) + ".haikei.score_board"), nullptr);

    // The select on show was built before this clear, so it is entered anew to get its score
    // board.
    player.stm.saveStageClearData(shipped::LAST_STAGE);
    player.reachSelect();
    EXPECT_EQ(player.reads(button(shipped::LAST_STAGE) + ".haikei.score_board._text"), "4200");
}

}  // namespace
}  // namespace fizzwick
