// The scene's life: how it is built, its loop, and how a play ends. Its pop-ups are opened in
// GameScenePopUps.cpp.
#include "game/GameScene.h"

#include <algorithm>
#include <stdexcept>

#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundMaster.h"
#include "framework/util/MyFuncs.h"
#include "game/Item.h"
#include "game/pads/Action1Ctrl.h"
#include "game/pads/GameCtrl.h"
#include "game/popups/GamePopUps.h"
#include "game/scene/GameHeader.h"
#include "runtime/Runtime.h"

namespace fizzwick {

void installGameScene(Main& main, StageRegistry stages) {
    runtime().classes.add<Item>("Item");
    runtime().classes.add<GAMECTRL>("GAMECTRL");
    // The registry is moved into the factory because the factory outlives this call, and each
    // scene it makes reads from that copy.
    main.sceneController->registScence(
        SceneClass::Game, [stages = std::move(stages)] { return std::make_shared<GameScene>(stages); });
}

// The pad takes its place from ctrl_dummy, so pads can be added only until the constructor removes
// that clip. It is named and placed before _init runs.
template <class Pad>
Pad& GameScene::addPad(const char* instanceName) {
    Pad& pad = add<Pad>();
    pad.name = instanceName;
    pad.moveTo(child("ctrl_dummy").position());
    pad.moveBy(0, -main.stdY);
    pad._init(main, *this);
    return pad;
}

GameScene::GameScene(const StageRegistry& stages)
    : IFScene("GameScene"),
      main(Main::getInstance()),
      stageNo_(main.stm->selectStageNo()),
      header_mc(add<GameHeader>(main, *this)),
      itemCtrl(addPad<ItemCtrl>("itemCtrl")),
      action1Ctrl(addPad<Action1Ctrl>("action1Ctrl")),
      gameCtrl(addPad<GameCtrl>("gameCtrl")),
      scoreBoard_(child("score_board"), *main.stm),
      drag_(main, *this) {
    child("ctrl_dummy").removeFromParent();
    child("title_btn").hide();

    // Whatever belongs to an edge keeps to the edge of the visible area.
    const auto raise = [this](const char* part, int dx, int dy) {
        // Adding the clip again brings it to the front, so the order of these calls is also the
        // stacking order. With stdX 10 and stdY 20, score_board moves by (10, 20) and camera_btn
        // by (-10, 20).
        Clip& clip = child(part);
        clip.moveBy(dx, dy);
        addChild(clip);
    };
    raise("score_board", main.stdX, main.stdY);
    raise("camera_btn", -main.stdX, main.stdY);
    addChild(drag_.icon());
    pops_ = std::make_unique<GamePopUps>(main, *this, popUps);
    buildStage(stages);
    raise("kakushi_shita", 0, -main.stdY);
    raise("kakushi_ue", 0, main.stdY);
}

GameScene::~GameScene() = default;

void GameScene::buildStage(const StageRegistry& stages) {
    const std::string className = stageClassName(main.pro->transrateStageCustomNo(stageNo_));
    const auto stage = stages.make(className, main, *this);
    if (!stage) throw std::logic_error("there is no stage class " + className);
    // A bare pointer that owns nothing; the owning one goes to addChild below.
    stage_ = stage.get();

    Clip& stage_dummy = child("stage_dummy");
    addChild(stage);
    // The stage takes over the layer of its placeholder, whose index has to be read before it is
    // removed.
    setChildIndex(*stage, childIndex(stage_dummy));
    stage_dummy.removeFromParent();
    pan_.attach(*stage, stage->getDisplayArea());
}

void GameScene::_start() {
    // What is set up from here on is undone in _remove: the connections by emptying listeners_,
    // the button touches through myClickManager.
    attachLoop();
    MyClickManager& touches = *main.myClickManager;
    touches.addEventListener(child("camera_btn"), [this] { takeSnapshot(); });
    touches.addEventListener(child("left_btn"), [this] { moveStageLeft(); });
    touches.addEventListener(child("right_btn"), [this] { moveStageRight(); });
    // A finger that slides off the scene lets go there; a touch taken away, as by a call, was not let go.
    listeners_.push_back(on(PointerType::Release, [this](const PointerEvent&) { drag_.drop(); }));
    listeners_.push_back(on(PointerType::RollOut, [this](const PointerEvent& event) {
        if (event.cancelled) {
            drag_.cancel();
        } else {
            drag_.drop();
        }
    }));
    listeners_.push_back(stage_->EVENT_CLEAR.connect([this] {
        // If the countdown refuses to start, nothing below runs, so a repeated event does not save
        // or end the play again. The clear is recorded now and not when the countdown ends, so
        // leaving in between does not skip it.
        if (!clear_.start()) return;
        main.stm->saveStageClearData(stageNo_);
        if (hasClearPop()) pops_->clear.foresee();
        endPlay();
    }));
    listeners_.push_back(stage_->EVENT_GAMEOVER.connect([this] {
        if (!gameover_.start()) return;
        pops_->gameover.foresee();
        endPlay();
    }));

    openPopUp(pops_->stageTitle);
    stage_->_start();
    listeners_.push_back(stage_->on(PointerType::Press, [this](const PointerEvent& press) {
        // The press comes in global coordinates, while the rings are placed in those of the scene.
        rings_.showAt(globalToLocal(press.position));
    }));
    showBanner();
}

// The header can close while a pop-up is open, but opens only during play. The pop-ups step before
// they are asked whether one is active, so the answer holds for this tick. While one is, the stage
// stays frozen and the countdowns stand still.
void GameScene::play_loop() {
    header_mc.stepClosing();
    popUps.play_loop();
    if (popUps.anyActive()) {
        freeze_.freeze(*stage_, fade_.clip());
        return;
    }
    freeze_.thaw();
    stepPlay();
}

void GameScene::stepPlay() {
    pan_.step();
    // The fade holds back the stage alone; the pads and countdowns go on.
    if (!fade_.holdsStage()) stage_->play_loop();
    itemCtrl.play_loop();
    action1Ctrl.play_loop();
    gameCtrl.play_loop();
    // The countdowns step after the stage, so one that the stage's loop starts already counts this
    // tick.
    if (clear_.step()) showClear();
    if (gameover_.step()) showGameover();
    drag_.follow();
    rings_.step();
    header_mc.stepOpening();
    shake_.step();
}

void GameScene::_remove() {
    header_mc._remove();
    itemCtrl._remove();
    action1Ctrl._remove();
    gameCtrl._remove();
    popUps._remove();
    // The connections go before the stage is taken down, so an event it sends on its way out
    // cannot end the play once more.
    listeners_.clear();
    MyFuncs::childStop(*stage_);
    stage_->_remove();
    detachLoop();
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->_adStopAll();
    hideBanner();
}

void GameScene::_delete() {
    main.soundMaster->stopSEAll();
}

void GameScene::_taiki() {
    detachLoop();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
    main.soundMaster->stopSEAll();
    hideBanner();
}

// Brings back only the loop and the banner; the music and effects that _taiki stopped are not
// started here.
void GameScene::_fukki() {
    attachLoop();
    showBanner();
}

// A suspend ends the sound effects under way, but the rain, the sea or an alarm that the stage started still
// belongs to what is on the screen: those loops stay paused, and go on when the game comes back.
void GameScene::_chudan() {
    main.soundMaster->stopSEOnce();
    hideBanner();
}

// _chudan left the loop attached, so only the banner has to return.
void GameScene::_active() {
    showBanner();
}

// False means that the pad did not take the item; the itemMax_mc clip then plays, even for a
// silent call. `silent` leaves out the pop-up and the sound, but the item is still added.
bool GameScene::registGetItem(int itemNo, bool silent) {
    if (!itemCtrl._add(itemNo)) {
        child("itemMax_mc").gotoAndPlay(2);
        return false;
    }
    if (!silent) {
        pops_->itemGet.itemNo = itemNo;
        openPopUp(pops_->itemGet);
        main.soundMaster->playSE(SoundMaster::SE_Item);
    }
    return true;
}

// Cards found wait in newCards_ until endPlay saves them, which is why one reported after the end
// is ignored. A negative number stands for no card, and a card already owned or already waiting is
// not added twice.
void GameScene::addStageCollectionNo(int index) {
    if (clearFlg() || gameoverFlg()) return;
    const int card = main.pro->getCollectionNo(stageNo_, index);
    const bool isNew = card >= 0 && !main.stm->isCollectionRelesed(card);
    if (isNew && std::ranges::find(newCards_, card) == newCards_.end()) newCards_.push_back(card);
}

// The pad open so far is closed before the new one opens. Passing the active pad again closes and
// reopens it.
void GameScene::setCtrl(IFCtrl& pad) {
    delCtrl();
    activeCtrl_ = &pad;
    pad._open();
}

// Reopens the pad that delCtrl closed. This works because delCtrl leaves activeCtrl_ set.
void GameScene::setCtrl() {
    if (activeCtrl_ != nullptr) activeCtrl_->_open();
}

void GameScene::delCtrl() {
    if (activeCtrl_ != nullptr) activeCtrl_->_close();
}

void GameScene::closeHeader() {
    header_mc.close();
}

// Shared by clear and game over, and run when the countdown starts, not when the pop-up appears.
void GameScene::endPlay() {
    // The ad has the countdown's time to load in.
    main.ad_rectan600->_reload_sec_over();
    pops_->itemGet.playEnded();
    // Saved on a game over as well, so cards found in a lost play are kept.
    for (const int card : newCards_) main.stm->saveCollection(card);
    delCtrl();
    closeHeader();
}

bool GameScene::hasClearPop() const {
    return !main.pro->isFinale(stageNo_);
}

void GameScene::showClear() {
    // The finale has no clear pop-up, so its title button, hidden since the constructor, appears
    // instead and the banner stays.
    if (hasClearPop()) {
        openPopUp(pops_->clear);
        hideBanner();
        return;
    }
    // The closing mini-game only needs a way out.
    Clip& title_btn = child("title_btn");
    title_btn.show();
    main.myClickManager->addEventListener(title_btn, [this] {
        main.soundMaster->playSE(SoundMaster::SE_Select);
        toTitleScene();
    });
}

void GameScene::showGameover() {
    openPopUp(pops_->gameover);
    hideBanner();
}

void GameScene::_retry() {
    // A scene built for this reads the stage number from main.stm again, so it plays whatever
    // stage is selected there.
    main.sceneController->toScene(SceneClass::Game);
}

void GameScene::toTitleScene() {
    constexpr int MUSIC_FADE_MS = 1000;
    // For other stages the music is left as it is.
    if (main.pro->isFinale(stageNo_)) main.soundMaster->stopFadeBGM(MUSIC_FADE_MS);
    main.sceneController->toScene(SceneClass::Title);
}

void GameScene::showBanner() const {
    // Both end pop-ups keep the banner away, so _fukki and _active can call this without knowing
    // how far the play has got.
    if (!pops_->clear._isActive() && !pops_->gameover._isActive()) main.adManager->showBanner();
}

void GameScene::hideBanner() const {
    main.adManager->hideBanner();
}

}  // namespace fizzwick
