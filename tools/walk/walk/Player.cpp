/*
 * Carries out the steps of a walkthrough in order on a game made for it. `forPlay` picks out the
 * lines that shape the game before it is built, and `perform` hands each remaining step to the
 * finger, the game or one of the expectations. Most steps that wait do so through `finger_`, so
 * time passes in ticks and a wait in vain ends in an exception. `run` turns any failure into a
 * `SourceError` that carries the step's place. With a contact sheet attached, pictures are taken
 * as the ticks go by.
 */
#include "walk/Player.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "game/GameScene.h"
#include "game/popups/GamePopUps.h"
#include "runtime/display/TextField.h"

namespace fizzwick::walk {
namespace {

constexpr int LONGEST_PLAY = 6000;  // Ticks.
constexpr int CELL_WIDTH = 236;
constexpr int TICKS_PER_CELL = 5;

// Applies the lines that have to be known before the game is made.
HeadlessOptions forPlay(HeadlessOptions options, const Play& play) {
    // A later line overwrites an earlier one, so the last `seed` or `device` holds. A missing word
    // or a bad number is caught below too, and reported at its line.
    for (const Step& step : play.steps) {
        try {
            if (step.verb() == "seed") options.seed = step.number(1);
            if (step.verb() == "online") options.settings.adScript.url = "https://ads.invalid/ad.js";
            if (step.verb() != "device") continue;
            if (!platformsByName().contains(step.word(1)))
                throw std::runtime_error("there is no such device");
            options.platform = platformsByName().at(step.word(1));
        } catch (const std::runtime_error& error) {
            throw SourceError(step.place, error.what());
        }
    }
    return options;
}

// Each value has a space before it, so the result can be put straight after a message: 2 and 5
// give " 2 5", and an empty list gives " none".
template <class T>
std::string listed(const std::vector<T>& values) {
    std::ostringstream text;
    for (const T& value : values) text << ' ' << value;
    return values.empty() ? " none" : text.str();
}

bool isInState(const DisplayObject* object, const std::string& state) {
    // Something that does not exist counts as hidden, so waiting for a thing to go also succeeds
    // once it has been removed.
    if (state == "hidden") return object == nullptr || !object->isShown();
    // A hidden clip keeps its frame, so a frame or label counts only where the player can see it.
    if (object == nullptr || !object->isShown()) return false;
    if (state.empty()) return true;
    const auto* clip = dynamic_cast<const Clip*>(object);
    if (clip == nullptr) return false;
    // A state of digits alone is a frame that must have been reached or passed: "12" also holds at
    // frame 13, so a clip that runs on does not slip past the wait. The empty state was dealt with
    // above, as it would pass for a number here and make `stoi` throw.
    const bool isFrame = state.find_first_not_of("0123456789") == std::string::npos;
    return isFrame ? clip->currentFrame() >= std::stoi(state) : clip->currentLabel() == state;
}

}  // namespace

Player::Player(const Play& play, const HeadlessOptions& options)
    : play_(play), game_(forPlay(options, play)) {}

// Only a pointer to the sheet is kept, so the sheet must outlive the recording.
void Player::recordInto(ContactSheet& sheet) {
    sheet_ = &sheet;
    // Pop-ups would crowd out the play itself.
    recording_ = game_.ticked.connect([this] {
        const GameScene* play = Game::gameScene();
        const bool inView =
            play != nullptr ? play->stageStartFlg() && !play->isPopUpActive() : Game::scene() != nullptr;
        // Only ticks in view are counted, so pop-ups leave no gap in the numbers. The count goes
        // up before the picture is taken, so the captions read 1, 6, 11 and so on.
        if (inView && ticks_++ % TICKS_PER_CELL == 0) snap();
    });
}

// Does nothing without a sheet, so callers need not ask whether a recording is on.
void Player::snap() {
    if (sheet_ != nullptr) sheet_->add(game_.rig.draw(), CELL_WIDTH, std::to_string(ticks_) + " " + caption_);
}

void Player::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        caption_ = step.text();
        try {
            perform(step);
        } catch (const std::exception& error) {
            // The picture is taken before the error leaves, so the sheet ends with the screen on
            // which the step failed.
            snap();
            throw SourceError(step.place, step.text() + ": " + error.what());
        }
    }
}

void Player::perform(const Step& step) {
    const std::string& verb = step.verb();
    if (verb == "seed" || verb == "device") return;  // The game was made with them.
    if (verb == "online") {
        game_.rig.webViews.web = [](const std::string&) { return "An ad"; };
        return;
    }
    if (verb == "launch" || verb == "restart") return Game::launch();
    if (verb == "cleared") return markCleared(step);
    if (verb == "stage") return openStage(step);
    if (verb == "tap") return finger_.tap(step.word(1));
    if (verb == "hold") return finger_.hold(step.word(1), step.number(2));
    if (verb == "drag") return finger_.drag(step.word(1), step.word(2));
    if (verb == "await") return await(step);
    if (verb == "expect") return expect(step);
    if (verb == "shot") return game_.rig.draw().writePng(step.word(1));
    if (verb != "wait") throw std::runtime_error("there is no such step");
    for (int ticks = step.number(1); ticks > 0; --ticks) finger_.tick();
}

// Waits for opening pop-ups to be gone as well, so that the next step finds the stage itself.
void Player::openStage(const Step& step) {
    Game::openStage(step.number(1));
    finger_.waitUntil([] { return Game::gameScene() != nullptr && !Game::play().isPopUpActive(); },
                      "the stage to begin");
}

// Word 0 is the verb, so the stages start at 1. They are saved one by one, and those before a
// failing one stay saved.
void Player::markCleared(const Step& step) {
    for (std::size_t i = 1; i < step.words.size(); ++i) {
        if (!Game::main().stm->saveStageClearData(step.number(i)))
            throw std::runtime_error(
                "there is no such stage, or the save is not read yet (it is by the title)");
    }
}

void Player::await(const Step& step) {
    const std::string state = step.words.size() > 2 ? step.word(2) : "";
    // The name is looked up afresh at each check, since the object may not exist yet or may be
    // replaced during the wait.
    finger_.waitUntil([&] { return isInState(Game::find(step.word(1)), state); }, "that", LONGEST_PLAY);
}

void Player::expect(const Step& step) {
    const std::string& what = step.word(1);
    if (what == "clear" || what == "gameover") return expectOutcome(step);
    if (what == "holding") return expectHolding(step);
    if (what == "scene") return expectScene(step);
    if (what == "text") return expectText(step);
    if (what != "playing") throw std::runtime_error("there is no such expectation");
    if (Game::play().clearFlg() || Game::play().gameoverFlg()) throw std::runtime_error("the play has ended");
}

// Waits in two stages, first for the flag and then for what announces it, and takes its picture
// before judging, so that a wrong outcome is on the sheet too.
void Player::expectOutcome(const Step& step) {
    const GameScene& play = Game::play();
    finger_.waitUntil([&] { return play.clearFlg() || play.gameoverFlg(); }, "an outcome", LONGEST_PLAY);
    const auto announced = [&] {
        return play.popUpList().clear.isOpened() || play.popUpList().gameover.isOpened() ||
               play.child("title_btn").visible;
    };
    finger_.waitUntil(announced, "the outcome's pop-up");
    snap();
    if (play.clearFlg() != (step.word(1) == "clear"))
        throw std::runtime_error(play.clearFlg() ? "it was a clear" : "it was a game over");

    // The cards may be listed in any order: "expect clear 3 1" matches saved cards 1 and 3. With
    // none listed, the save must hold none for this stage.
    std::vector<int> expected;
    for (std::size_t i = 2; i < step.words.size(); ++i) expected.push_back(step.number(i));
    std::ranges::sort(expected);
    if (const auto saved = Game::savedCards(); saved != expected)
        throw std::runtime_error("the saved cards are" + listed(saved));
}

// Each item's name is entered as often as it is held, and the lists are compared without regard to
// order. Two of one item must therefore be named twice, and a step that names nothing demands an
// empty panel.
void Player::expectHolding(const Step& step) {
    const Pro& tables = *Game::main().pro;
    std::vector<std::string> held;
    for (int item = 0; item < tables.ITEM_NUM(); ++item)
        held.insert(held.end(), Game::play().itemCtrl.getItemNum(item), tables.getItemName(item));
    if (!std::is_permutation(held.begin(), held.end(), step.words.begin() + 2, step.words.end()))
        throw std::runtime_error("the panel holds" + listed(held));
}

void Player::expectScene(const Step& step) {
    finger_.waitUntil([&] { return Game::scene() != nullptr && Game::scene()->name == step.word(2); },
                      "that scene");
}

// The whole text of a field that shows must equal the single word given; a part of it is not
// enough.
void Player::expectText(const Step& step) {
    const auto reads = [&] {
        const auto* field = dynamic_cast<const TextField*>(Game::find(step.word(2)));
        return field != nullptr && field->isShown() && field->text() == step.word(3);
    };
    finger_.waitUntil(reads, "that text");
}

}  // namespace fizzwick::walk
