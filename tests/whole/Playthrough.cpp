/*
 * Carries one save through every stage by finger, replaying walkthroughs with the random state
 * each had alone. Construction records those states, then starts the lasting player. From the
 * title scene, each chosen ending is entered, run up to its last step, checked and left for the
 * title scene again, where the next entry begins.
 */
#include "whole/Playthrough.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "game/GameScene.h"
#include "runtime/display/TextField.h"
#include "support/Fixtures.h"

namespace fizzwick::walk {
namespace {

constexpr int STAGES_PER_PAGE = 6;
constexpr int STAGES_PER_SITTING = 4;

}  // namespace

Playthrough::Playthrough(const HeadlessOptions& options) : plays_(readStagePlays(testFile("walkthroughs"))) {
    // A walkthrough counts on the luck of its seed, so each play is dealt the luck that it has by itself.
    for (const auto& [stage, plays] : plays_) {
        for (const Play& play : plays) {
            const Player alone(play, {});
            Game::openStage(stage);
            // The key is the play's address, which stays valid because plays_ is const.
            luck_.emplace(&play, runtime().random);
        }
    }
    player_.emplace(nothing_, options);
    say("launch\nexpect scene TitleScene\nwait 200");
}

void Playthrough::playAll() {
    const int stages = Game::main().pro->STAGE_NUM();
    for (int stage = 0; stage < stages; ++stage) {
        SCOPED_TRACE("select number " + std::to_string(stage));
        finish(stage);
        // Restarts follow stages 0, 4, 8 and so on, and the last one.
        if (stage % STAGES_PER_SITTING == 0 || stage == stages - 1) say("restart\ntap start_btn\nwait 120");
    }
}

void Playthrough::finish(int stage) {
    const int classNo = Game::main().pro->transrateStageCustomNo(stage);
    std::set<std::string> won;
    for (const Play& play : plays_.at(classNo)) {
        if (!play.endsWith("expect clear") && !play.endsWith("expect gameover")) continue;
        Step outcome = play.steps.back();
        const std::size_t before = won.size();
        won.insert(outcome.words.begin() + 2, outcome.words.end());
        const bool firstClear = outcome.word(1) == "clear" && !Game::main().stm->isStageClear(stage);
        // An ending that adds no card is skipped, unless it would be the stage's first clear.
        if (won.size() == before && !firstClear) continue;

        enter(stage, luck_.at(&play));
        const auto begun = std::ranges::find(play.steps, "stage", &Step::verb) + 1;
        player_->run({begun, play.steps.end() - 1});
        outcome.words.resize(2);
        // Cards add up over the endings, so `expect clear 1` after `expect gameover 0` is checked
        // as `expect clear 0 1`.
        outcome.words.insert(outcome.words.end(), won.begin(), won.end());
        player_->run({outcome});
        leave(outcome.word(1));
    }
}

void Playthrough::say(const std::string& lines) {
    player_->run(parsePlays("== more\n" + lines, "the playthrough").front().steps);
}

void Playthrough::enter(int stage, const Random& luck) {
    // Select number 8 gives page 1, shown as 第2页, and the button SelectPanel1.stage8.
    const int page = stage / STAGES_PER_PAGE;
    const auto shows = [](int number) {
        return Game::scene()->textField("pageNo_mc._text").text() == "第" + std::to_string(number + 1) + "页";
    };
    for (int turns = 0; !shows(page) && turns < STAGES_PER_PAGE; ++turns) say("tap next_btn\nwait 120");

    const std::string button = "tap SelectPanel" + std::to_string(page) + ".stage" + std::to_string(stage);
    say(button);
    // A scene still present means that the tap began no change, so it is made once more.
    if (Game::scene() != nullptr) say("wait 12\n" + button);
    // Until a target scene is set, the luck is put back at each signal, so draws made while
    // waiting don't use it up.
    Connection dealing = player_->game().ticking.connect([&] {
        if (Game::main().sceneController->targetScene() == nullptr) runtime().random = luck;
    });
    say("expect scene GameScene");
    dealing.disconnect();
    if (!Game::main().stm->howToPlayFlg()) say("tap howToPlayPop.close_btn");
    player_->finger().waitUntil([] { return !Game::play().isPopUpActive(); }, "the stage to begin");
}

void Playthrough::leave(const std::string& outcome) {
    say(Game::play().child("title_btn").visible ? "tap title_btn" : "tap " + outcome + "Pop.select_btn");
    say("expect scene TitleScene\nwait 120");
}

}  // namespace fizzwick::walk
