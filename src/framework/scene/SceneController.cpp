/*
 * Carries a change of scene through many ticks while the curtain hides it. A request moves the
 * scenes that must go into `outgoing_`, and `beginChange` plays the curtain and hooks
 * `checkChange` to the tick. At `SWAP_FRAME`, `swapScenes` clears the old scenes away and shows
 * the target. `startTarget` starts or revives it once the tick rate is good enough and no
 * interstitial shows. `started_` is false from `beginChange` until then, which keeps `_chudan` and
 * `_active` from reaching a scene that has not begun.
 */
#include "framework/scene/SceneController.h"

#include <stdexcept>
#include <utility>

#include "framework/Main.h"
#include "framework/OutsideServices.h"
#include "framework/scene/Loading.h"
#include "framework/storage/MySqlLite.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Shape.h"

namespace fizzwick {
namespace {

constexpr std::size_t MAX_WAITING = 2;

// Each band overlaps the painted area by one unit, so that no seam shows.
constexpr double BAND_HEIGHT = 150;
// The top band runs from `STDY_MAX` - 149 to `STDY_MAX` + 1.
constexpr double TOP_BAND_Y = Main::STDY_MAX + 1 - BAND_HEIGHT;
constexpr double BOTTOM_BAND_Y = Main::STDY_MAX + Main::STAGE_HEIGHT_MAX - 1;
constexpr Color BLACK = 0x000000;

std::string nameOf(SceneClass sceneClass) {
    if (sceneClass == SceneClass::Title) return "TitleScene";
    // Whatever is neither Title nor Data ends up as "GameScene", so a new `SceneClass` needs a
    // branch of its own.
    return sceneClass == SceneClass::Data ? "DataScene" : "GameScene";
}

}  // namespace

SceneController::SceneController(Main& main) : main_(main), loading_(std::make_shared<Loading>()) {
    blackObiDisplay();
}

void SceneController::registScence(SceneClass sceneClass, Factory factory) {
    factories_[sceneClass] = std::move(factory);
}

void SceneController::toScene(SceneClass sceneClass) {
    // This leaves `target_` null, which is how `beginChange` knows that a scene must be built and
    // not revived.
    discard(std::exchange(target_, nullptr));
    while (!waiting_.empty()) discard(takeWaiting());
    incoming_ = sceneClass;
    beginChange();
}

void SceneController::addScene(SceneClass sceneClass) {
    // The check comes before anything is changed, so a refused request leaves the current scene
    // running.
    if (waiting_.size() == MAX_WAITING) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    // The scene is told at once but stays on display until `swapScenes` takes it off under the
    // curtain. During a change whose target is not built yet, there is nothing to put on standby.
    if (target_) waiting_.emplace_back(std::exchange(target_, nullptr))->_taiki();
    incoming_ = sceneClass;
    beginChange();
}

void SceneController::toTaikiFukki() {
    if (!target_ || waiting_.empty()) return;
    // The waiting scene becomes the target here, and a target that is already set makes
    // `beginChange` mark the change as a return.
    discard(std::exchange(target_, takeWaiting()));
    beginChange();
}

void SceneController::loadOnce() {
    if (std::exchange(loaded_, true)) return;
    main_.outside->adoptAdvertisingId();
    main_._start();
}

void SceneController::push_display() {
    if (runtime().facts().isAndroid() || main_.so->number("pushFlg") != 0) return;
    const bool promptComes = main_.outside->registerForPush();
    main_.so->data["pushFlg"] = 1;
    main_.so->flush();
    // Without a prompt there is no return to set aside, and the next one is the player's own.
    if (promptComes) ++pushCnt;
}

void SceneController::_chudan() {
    if (!started_) return;
    chudanScene_ = target_.get();
    tellTarget(&IFScene::_chudan);
}

// Only the scene that was told of the suspension is told of the resumption; one that became the
// target in between is passed over.
void SceneController::_active() {
    if (started_ && chudanScene_.get() == target_.get()) tellTarget(&IFScene::_active);
}

void SceneController::blackObiDisplay() {
    if (main_.displaynHeight < Main::STAGE_HEIGHT_MAX) return;
    if (bands_.empty()) {
        for (const double y : {TOP_BAND_Y, BOTTOM_BAND_Y}) {
            bands_.push_back(std::make_shared<Shape>(Rect{0, y, Main::stageWidth, BAND_HEIGHT}, BLACK));
        }
    }
    // The bands are built once but added on each call, so that they lie over whatever was added to
    // the display just before.
    for (const auto& band : bands_) main_.addChild(band);
}

std::shared_ptr<IFScene> SceneController::takeWaiting() {
    auto scene = std::move(waiting_.back());
    waiting_.pop_back();
    return scene;
}

void SceneController::discard(std::shared_ptr<IFScene> scene) {
    // The scene hears `_remove` now, and the list keeps it alive until `swapScenes` calls
    // `_delete`.
    if (scene) outgoing_.emplace_back(std::move(scene))->_remove();
}

void SceneController::beginChange() {
    started_ = false;
    returning_ = target_ != nullptr;
    // A one-time demand replaces the usual one value by value: a one-time share of 0.6 alone is
    // still paired with the usual seconds.
    rateCheck_.begin({.share = onetime_.share > 0 ? onetime_.share : usual_.share,
                      .seconds = onetime_.seconds > 0 ? onetime_.seconds : usual_.seconds});
    // A request during a change keeps the connection it finds, so that no tick is counted twice.
    if (!changeCheck_) changeCheck_ = runtime().ticked.connect([this] { checkChange(); });
    main_.addChild(loading_);
    blackObiDisplay();
    loading_->gotoAndPlay(Loading::CLOSING_FRAME);
}

void SceneController::checkChange() {
    rateCheck_.countTick();
    if (loading_->currentFrame() < Loading::SWAP_FRAME) return;
    // The swap parks the curtain on `HOLD_FRAME`, so the next ticks skip this line and go on to
    // the rate check.
    if (loading_->currentFrame() == Loading::SWAP_FRAME) swapScenes();
    if (rateCheck_.passes(main_.fps) && !main_.outside->interstitialShows()) startTarget();
}

void SceneController::swapScenes() {
    // The list is emptied before the calls, and the scenes in it are let go when the loop ends.
    for (const auto& scene : std::exchange(outgoing_, {})) {
        scene->_delete();
        scene->removeFromParent();
    }
    for (const auto& scene : waiting_) scene->removeFromParent();

    if (!returning_) target_ = buildIncoming();
    main_.addChild(target_);
    main_.so->backupEXE();

    // Adding the curtain after the target keeps the new scene hidden, and the bands follow so that
    // they stay on top of both.
    main_.addChild(loading_);
    blackObiDisplay();
    loading_->gotoAndStop(Loading::HOLD_FRAME);
    if (main_.outside->interstitialShows()) main_.outside->raiseInterstitial();
    // The error page raises itself early in each tick, which would leave the curtain over it for this one.
    if (Clip* errorPage = main_.find("error_overlay")) main_.addChild(*errorPage);
}

std::shared_ptr<IFScene> SceneController::buildIncoming() {
    const auto factory = factories_.find(incoming_);
    if (factory == factories_.end()) {
        throw std::logic_error("★ERROR:" + nameOf(incoming_) +
                               "はシーンコントローラーに登録されていません！！");
    }
    // The set-up must be done before the factory runs, since a scene may use its results while it
    // is being built.
    loadOnce();
    auto scene = factory->second();
    if (scene->name.empty()) scene->name = nameOf(incoming_);
    return scene;
}

void SceneController::startTarget() {
    // The scene before is gone by now, and what was read for it alone can go with it.
    runtime().library.forgetUnused();
    loading_->play();
    // The state is settled before the scene is called, because `_start` or `_fukki` may ask for
    // another change at once, and resetting these afterwards would undo it.
    changeCheck_.disconnect();
    started_ = true;
    onetime_ = {};
    if (returning_) {
        target_->_fukki();
    } else {
        target_->_start();
    }
}

// A scene that fails here must not keep the application from saving, or from waking up.
void SceneController::tellTarget(void (IFScene::*operation)()) const {
    try {
        // Both callers check `started_` first, so there is a target to call.
        std::invoke(operation, *target_);
    } catch (const std::exception& error) {
        runtime().faulted.emit(error.what());
    }
}

}  // namespace fizzwick
