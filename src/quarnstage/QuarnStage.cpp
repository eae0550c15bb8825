/*
 * The common ground of the stages: it ties taps, items, sounds and the outcome to the game around
 * them. Taps go through the click manager, and items pass to and from the panel through the scene.
 * Once an outcome is set, update no longer runs and items are neither given by give nor accepted.
 * Stages supply update and accept, and may step their own timeline with stepTimeline.
 */
#include "quarnstage/QuarnStage.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/sound/SoundMaster.h"

namespace fizzwick {

QuarnStage::QuarnStage(Main& application, GameScene& host, int classNo) : main(application), scene(host) {
    onCall("gameover", [this] { gameover(); });
    onCall("gameclear", [this] { gameclear(); });
    load("QuarnStage" + std::to_string(classNo));
    stop();
}

void QuarnStage::play_loop() {
    if (!ended()) update();
}

void QuarnStage::_remove() {
    main.myClickManager->removeEventListenerAll(*this);
}

void QuarnStage::registItem(Item& item) {
    // The handler keeps a reference, so the item must outlive its listener. onTaken runs only
    // after the panel has accepted the item and it has been hidden.
    onTap(item, [this, &item] {
        if (mayTake(item) && pickUp(item, item.itemName())) onTaken(item);
    });
}

bool QuarnStage::useItem(int itemNo, int x, int y) {
    // Taking off the stage's own position undoes the pan: with the stage at x = -100, a drop at 50
    // lies at 150.
    return !ended() &&
           accept({main.pro->getItemName(itemNo), {x - this->x(), y - this->y()}, *this, *main.pro});
}

void QuarnStage::gameover() {
    if (ended()) return;
    // The first outcome stands. It is set before the signal, so a listener that leads back here
    // changes nothing.
    outcome_ = Outcome::Gameover;
    EVENT_GAMEOVER.emit();
}

void QuarnStage::gameclear() {
    if (ended()) return;
    outcome_ = Outcome::Clear;
    EVENT_CLEAR.emit();
}

void QuarnStage::onTap(DisplayObject& target, TouchHandler handler) {
    onButton(target, std::move(handler));
    main.myClickManager->setDownMeido(target, 0);
}

void QuarnStage::onButton(DisplayObject& button, TouchHandler handler) {
    main.myClickManager->addEventListener(button, std::move(handler));
}

namespace {

TouchHandler unless(std::function<bool()> ignored, TouchHandler handler) {
    return [ignored = std::move(ignored), handler = std::move(handler)](const PointerEvent& event) {
        // The guard is asked at every tap, so it follows the state of the play and not that at
        // registration.
        if (!ignored()) handler.call(event);
    };
}

}  // namespace

void QuarnStage::onTapUnless(DisplayObject& target, TapGuard ignored, TouchHandler handler) {
    onTap(target, unless(std::move(ignored), std::move(handler)));
}

void QuarnStage::onButtonUnless(DisplayObject& button, TapGuard ignored, TouchHandler handler) {
    onButton(button, unless(std::move(ignored), std::move(handler)));
}

void QuarnStage::ignoreTaps(const DisplayObject& target) {
    main.myClickManager->removeEventListener(target);
}

void QuarnStage::startClip(Clip& clip, int frame) {
    clip.show();
    clip.gotoAndPlay(frame);
}

int QuarnStage::itemNo(std::string_view item) const {
    const int number = main.pro->getItemNo(item);
    if (number < 0) throw std::logic_error("the item table lacks " + std::string(item));
    return number;
}

bool QuarnStage::give(std::string_view item) {
    // Once the play is decided an item would only open its pop-up over the outcome, and never be used.
    return !ended() && scene.registGetItem(itemNo(item));
}

// Unlike give, this also works after the outcome and does not say whether the item was taken.
void QuarnStage::giveSilently(std::string_view item) {
    scene.registGetItem(itemNo(item), true);
}

bool QuarnStage::pickUp(DisplayObject& thing, std::string_view item) {
    if (!give(item)) return false;
    thing.hide();
    return true;
}

int QuarnStage::holding(std::string_view item) const {
    return scene.itemCtrl.getItemNum(itemNo(item));
}

void QuarnStage::takeAway(std::string_view item) {
    scene.itemCtrl._del(itemNo(item));
}

bool QuarnStage::merge(std::string_view piece, int count, std::string_view result) {
    // Counted before anything is taken, so with two of three pieces held both stay in the panel.
    if (ended() || holding(piece) < count) return false;
    for (int i = 0; i < count; ++i) takeAway(piece);
    return give(result);
}

void QuarnStage::playSE(const std::string& sound) const {
    main.soundMaster->playSE(sound);
}

void QuarnStage::stopSE(const std::string& sound) const {
    main.soundMaster->stopSE(sound);
}

void QuarnStage::loopWhile(const std::string& loop, bool on, bool& playing) const {
    // `playing` is the caller's memory of the loop. Only a change acts, so this can be called on
    // every tick without starting the sound again.
    if (on == playing) return;
    playing = on;
    if (on) {
        playSE(loop);
    } else {
        stopSE(loop);
    }
}

bool QuarnStage::stepTimeline(Stepping stepping) {
    // A held timeline still answers true, as it has not ended.
    if (stopFrameFlg) return true;
    if (frameCnt < totalFrames()) {
        // The count moves before the frame shows, so that a jump made by the frame's script stands.
        const int frame = stepping == Stepping::CountThenShow ? ++frameCnt : frameCnt++;
        gotoAndStop(frame);
        return true;
    }
    // Showing before counting stops one short: of 10 frames, 9 is the last shown when the count
    // reaches 10. ThroughLast makes up for it here.
    if (stepping == Stepping::ThroughLast) gotoAndStop(frameCnt);
    lastFrame();
    return false;
}

}  // namespace fizzwick
