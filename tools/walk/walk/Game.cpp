/*
 * Runs the game on the headless rig one tick at a time, and finds the objects that a walkthrough's
 * names stand for. Everything about the running game is reached through the one `Main`, so
 * `launch` or `openStage` has to come before the lookups, which otherwise throw. Those build on
 * one another: `gameScene` narrows `scene`, `play` insists on it, and `find` searches the stage
 * before the rest of the scene.
 */
#include "walk/Game.h"

#include <stdexcept>

#include "app/Start.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/storage/OneSQL.h"
#include "game/GameScene.h"
#include "game/Item.h"
#include "runtime/assets/Library.h"
#include "walk/Interrupt.h"

namespace fizzwick::walk {
namespace {

// Of several alike, the one that shows, and of those the nearest to the middle of the screen.
DisplayObject* placedItem(const Container& stage, std::string_view name) {
    // Only the horizontal distance counts; how high an item lies makes no difference.
    const auto remoteness = [](const Item& item) {
        return std::abs(item.globalBounds().center().x - View::STAGE.center().x);
    };
    Item* best = nullptr;
    for (Clip* clip : stage.clipsBelow()) {
        auto* item = dynamic_cast<Item*>(clip);
        if (item == nullptr || item->itemName() != name || !item->isShown()) continue;
        if (best == nullptr || remoteness(*item) < remoteness(*best)) best = item;
    }
    return best;
}

}  // namespace

// The handler only keeps the message. `tick` throws it once the rig has returned, so no exception
// passes through the signal that reported it.
Game::Game(const HeadlessOptions& options)
    : rig(options),
      faulted_(rig.runtime.faulted.connect([this](const std::string& fault) { fault_ = fault; })) {
    // Drawn as the game draws, so that its pictures and timings are the player's.
    rig.renderer().setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
}

// The stop is looked for before anything moves, so it falls between two ticks. A fault is not
// cleared, so once one is kept each later call throws as well, and `ticked` is not emitted for
// that tick.
void Game::tick() {
    if (interrupted()) throw std::runtime_error("stopped by a signal");
    ticking.emit();
    rig.tick();
    if (!fault_.empty()) throw std::runtime_error(fault_);
    ticked.emit();
}

void Game::launch() {
    if (Main::exists()) {
        runtime().exiting.emit();
        stopGame();
    }
    startGame();
}

void Game::openStage(int classNo) {
    if (Main::exists()) throw std::runtime_error("the game has been started already");
    startGameWithoutSplash();
    changeToStage(classNo);
}

void Game::changeToStage(int classNo) {
    const Main& game = main();
    // Turns a class number into a position in the stage order: if position 3 holds class 7, then 7
    // selects 3. The selection is set before the scene change is asked for.
    for (int stage = 0; stage < game.pro->STAGE_NUM(); ++stage) {
        if (game.pro->transrateStageCustomNo(stage) != classNo) continue;
        game.stm->setHowToPlayFlg(true);
        game.stm->setSelectStageNo(stage);
        game.sceneController->toScene(SceneClass::Game);
        return;
    }
    throw std::runtime_error("there is no stage " + std::to_string(classNo));
}

Main& Game::main() {
    if (!Main::exists()) throw std::runtime_error("the game has not been started");
    return Main::getInstance();
}

IFScene* Game::scene() {
    const SceneController& scenes = *main().sceneController;
    return scenes.is_start() ? scenes.targetScene() : nullptr;
}

GameScene* Game::gameScene() {
    return dynamic_cast<GameScene*>(scene());
}

GameScene& Game::play() {
    GameScene* playing = gameScene();
    if (playing == nullptr) throw std::runtime_error("no stage is being played");
    return *playing;
}

DisplayObject* Game::find(const std::string& target) {
    if (const GameScene* playing = gameScene()) {
        if (target == "stage") return &playing->stage();
        if (target.starts_with("item:")) return placedItem(playing->stage(), target.substr(5));
        // A prefixed name is settled here, even when the answer is null. Only a plain name goes on
        // to the search of the whole scene.
        if (target.starts_with("pad.")) {
            const IFCtrl* pad = playing->activeCtrl();
            return pad != nullptr && pad->_isActive() ? pad->findObject(target.substr(4)) : nullptr;
        }
        if (DisplayObject* found = playing->stage().findObject(target)) return found;
    }
    return scene() != nullptr ? scene()->findObject(target) : nullptr;
}

// Opens the save a second time with a status manager of its own, so the answer comes from what has
// been stored and not from the running game's memory. The indices come out ascending, which
// `Player::expectOutcome` relies on when it compares them with a sorted list.
std::vector<int> Game::savedCards() {
    Container overlayHost;
    OneSQL file(main().appPrefix, runtime().library.root(), overlayHost);
    StatusManager saved(file.getLocal(StatusManager::SO_NAME), *main().pro);
    saved._init();

    const int stage = play().stageNo();
    std::vector<int> cards;
    for (int index = 0; index < main().pro->getStageCollectionNum(stage); ++index) {
        if (saved.isStageCollectionRelesed(stage, index)) cards.push_back(index);
    }
    return cards;
}

}  // namespace fizzwick::walk
