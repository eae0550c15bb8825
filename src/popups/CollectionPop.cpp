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
}

void CollectionPop::play_loop() {
    PopUp::play_loop();
    if (moveFlg_ && ++moveCnt_ > MOVE_CNT_MAX) {
        moveFlg_ = false;
        card_mc.show();
    }
}

void CollectionPop::browse(int direction) {
    if (moveFlg_ || !isListed(indexNo_ + direction)) return;
    main.soundMaster->playSE(SoundMaster::SE_Click);
    indexNo_ += direction;
    collectionNo = collectionNoVector_[static_cast<std::size_t>(indexNo_)];
    slideCard(direction > 0 ? "rightToCenter_mc" : "leftToCenter_mc", collectionNo);
    slideCard(direction > 0 ? "centerToLeft_mc" : "centerToRight_mc", card_.getNumber());
    _reload();
}

void CollectionPop::slideCard(std::string_view holderName, int card) {
    Clip& holder = child(holderName);
    CollectionCard(holder.child("_in"))._set(card);
    holder.gotoAndPlay(2);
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
