#include "popups/CollectionPop.h"

#include <algorithm>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/StatusManager.h"
#include "framework/popup/PopUpHost.h"
#include "framework/sound/SoundMaster.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {
constexpr double FADE_SEC = 0.3;
}

CollectionPop::CollectionPop(Main& application, PopUpHost& host, std::function<void(int)> onCardShown)
    : PopUp(application, host, "CollectionPop", FADE_SEC, FADE_SEC), onCardShown_(std::move(onCardShown)) {}

void CollectionPop::_init() {
    onTapWhileOpen(child("haikei"), [this] { scene.closePopUp(*this); });
    main.myClickManager->addEventListener(next_btn, [this] { browse(1); });
    main.myClickManager->addEventListener(prev_btn, [this] { browse(-1); });

    Clip& share_btn = child("share_btn");
    main.myClickManager->addEventListener(share_btn,
                                          [this] { main.soundMaster->playSE(SoundMaster::SE_Click); });
    share_btn.visible = !runtime().facts().isAndroid();
}

void CollectionPop::_open() {
    PopUp::_open();
    indexNo_ =
        static_cast<int>(std::ranges::find(collectionNoVector_, collectionNo) - collectionNoVector_.begin());
    _reload();
    heading_ = 1;
    foreseeAhead(false);
}

void CollectionPop::_close() {
    PopUp::_close();
    foreseeAhead(false);
}

void CollectionPop::call_opened() {
    PopUp::call_opened();
    // A step taken during the fade still slides in the holder that would be made ahead; the end of the step
    // makes it instead.
    if (!moveFlg_) foreseeAhead(true);
}

void CollectionPop::play_loop() {
    PopUp::play_loop();
    if (moveFlg_ && ++moveCnt_ > MOVE_CNT_MAX) {
        moveFlg_ = false;
        card_mc.show();
        if (isOpened()) foreseeAhead(true);
    }
}

void CollectionPop::browse(int direction) {
    if (moveFlg_ || !isListed(indexNo_ + direction)) return;
    main.soundMaster->playSE(SoundMaster::SE_Click);
    indexNo_ += direction;
    heading_ = direction;
    collectionNo = collectionNoVector_[static_cast<std::size_t>(indexNo_)];
    foreseeAhead(false);
    (direction > 0 ? rightToCenter_ : leftToCenter_).show(collectionNo);
    (direction > 0 ? centerToLeft_ : centerToRight_).show(card_.getNumber());
    _reload();
}

void CollectionPop::Slide::show(int card) {
    if (face.getNumber() != card) face._set(card);
    holder.gotoAndPlay(2);
}

// On a large screen a card's bitmap takes longer than a tick to make, and a step would stall on its first
// frame. So while a card stands still, the holder that would bring in the next card the way the last step
// went, hidden between steps, already holds it, and its bitmaps are made ahead; not while the viewer opens,
// which would stall instead. One card ahead is all that a small screen has memory to spare for.
void CollectionPop::foreseeAhead(bool foreseen) {
    const int index = indexNo_ + heading_;
    Slide& ahead = heading_ > 0 ? rightToCenter_ : leftToCenter_;
    (heading_ > 0 ? leftToCenter_ : rightToCenter_).holder.foreseen = false;
    ahead.holder.foreseen = foreseen && isWon(index);
    if (!ahead.holder.foreseen) return;
    const int card = collectionNoVector_[static_cast<std::size_t>(index)];
    if (ahead.face.getNumber() != card) ahead.face._set(card);
}

void CollectionPop::_reload() {
    card_._set(collectionNo);
    card_mc.hide();
    moveFlg_ = true;
    moveCnt_ = 0;
    next_btn.visible = isWon(indexNo_ + 1);
    prev_btn.visible = isWon(indexNo_ - 1);
    if (onCardShown_) onCardShown_(collectionNo);
}

bool CollectionPop::isListed(int index) const {
    return index >= 0 && index < std::ssize(collectionNoVector_);
}

bool CollectionPop::isWon(int index) const {
    return isListed(index) &&
           main.stm->isCollectionRelesed(collectionNoVector_[static_cast<std::size_t>(index)]);
}

}  // namespace fizzwick
