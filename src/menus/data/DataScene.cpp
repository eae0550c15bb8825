/*
 * Builds the card pages and their pop-ups, then drives everything from one tick loop: pop-ups,
 * page turns and, after a short hold, the entrance. A tap on an icon opens the viewer or the hint,
 * depending on whether the card is won. The viewer's callback names a card, whose page becomes a
 * target; the row then turns one page at a time towards it, and until it arrives the arrows and
 * icons ignore taps.
 */
#include "menus/data/DataScene.h"

#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundMaster.h"
#include "menus/data/CollectionHintPop.h"
#include "popups/AdMovieFailPop.h"
#include "popups/CardView.h"
#include "popups/CollectionPop.h"
#include "runtime/display/TextField.h"
#include "services/AdmobAdvert.h"

namespace fizzwick {

namespace {

constexpr int PANEL_ICON_NUM = 12;
constexpr int MOVE_CNT_MAX = 10;
// Ticks that the entrance is held back: half a second at the default frame rate.
constexpr int DISP_START_CNT = Main::DEFALT_FPS / 2;

std::vector<int> wonCards(const Main& main) {
    std::vector<int> cards;
    for (int card = 0; card < main.pro->COLLECTION_NUM(); ++card) {
        if (main.stm->isCollectionRelesed(card)) cards.push_back(card);
    }
    return cards;
}

}  // namespace

DataScene::DataScene() : PagedScene("DataScene", MOVE_CNT_MAX) {
    main.soundMaster->stopBGM();
    main.myClickManager->addEventListener(header_mc.child("back_btn"), [this] { toPrevScene(); });

    // One page more than the cards fill whole: a count that fills its last page exactly ends on an empty one.
    for (int page = 0; page <= main.pro->COLLECTION_NUM() / PANEL_ICON_NUM; ++page) buildPage(page);
    // This moves the current page, so the row must have one by now. The loop above makes page 0
    // even for a count of zero.
    pushPageOut();

    collectionPop_ =
        &popUps.add<CollectionPop>(*this, main, *this, [this](int card) { chackChangePage(card); });
    collectionHintPop_ = &popUps.add<CollectionHintPop>(*this, main, *this);
    adMovieFailPop_ = &popUps.add<AdMovieFailPop>(*this, main, *this);
    // The list is gathered once, here, in ascending card order.
    collectionPop_->setCollectionNoVector(wonCards(main));
    raiseCovers();
}

void DataScene::buildPage(int pageIndex) {
    Clip& page = add<Clip>("DataPanel");
    page.name = "DataPanel" + std::to_string(pageIndex);
    addPage(page);
    for (int i = 0; i < PANEL_ICON_NUM; ++i) {
        Clip& slot = page.child("icon" + std::to_string(i));
        // Slot 3 of page 2 is card 2 * 12 + 3 = 27.
        const int card = pageIndex * PANEL_ICON_NUM + i;
        slot.visible = card < main.pro->COLLECTION_NUM();
        // Slots beyond the last card stay out of slots_. Together with building the pages in
        // order, this keeps an index in slots_ equal to the card number, which _start relies on.
        if (!slot.visible) continue;
        fillSlot(slot, card);
        slots_.push_back(&slot);
    }
}

void DataScene::fillSlot(Clip& slot, int card) const {
    const int rarity = main.pro->getCollectionRare(card);
    const bool won = main.stm->isCollectionRelesed(card);
    slot.textField("iconNo_text").setText(CollectionCard::numberText(card));
    slot.child("rare_mark").gotoAndStop(rarity);

    Clip& holder = slot.child("card");
    // Only an unwon card of this rarity gets the animation; CardView draws the others and is told
    // whether the card is won.
    if (!won && rarity == Pro::COLLECTION_RARE_3) {
        holder.add<Clip>("IconKira_Anime");
    } else {
        holder.add<CardView>(card, won);
    }
}

void DataScene::_start() {
    main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    main.stm->setDataSceneInitFlg(true);
    attachLoop();
    listenToArrows();
    int card = 0;
    for (Clip* slot : slots_) {
        main.myClickManager->addEventListener(*slot, [this, card] { _icon(card); });
        ++card;
    }
    _reload();
}

// The pages go on turning behind an open pop-up.
void DataScene::play_loop() {
    popUps.play_loop();
    // A settled turn is the moment to start the next one of an automatic run.
    if (pages.step()) continuePageChange();
    if (dispStartCnt_ < DISP_START_CNT) {
        ++dispStartCnt_;
    } else {
        stepEntrance();
    }
}

void DataScene::_icon(int card) {
    // The row is on its way to a page by itself, so a tap now could hit an icon that is sliding
    // past.
    if (autoPageChangeNo_) return;
    main.soundMaster->playSE(SoundMaster::SE_Click);
    if (main.stm->isCollectionRelesed(card)) {
        collectionPop_->collectionNo = card;
        openPopUp(*collectionPop_);
    } else {
        openCollectionHintPop(card);
    }
}

void DataScene::openCollectionHintPop(int card) {
    if (!AdmobAdvert::hasAd()) return;
    collectionHintPop_->collectionNo = card;
    openPopUp(*collectionHintPop_);
}

void DataScene::playVideoReward(std::function<void(bool)> onViewed) {
    // The video can be unavailable beforehand or refuse to start; either way control falls through
    // to the failure pop-up, and onViewed is not called from here.
    if (main.adManager->isVideoReady() && main.videoRewards->playAd(std::move(onViewed))) return;
    closePopUp(*collectionHintPop_);
    openPopUp(*adMovieFailPop_);
}

void DataScene::chackChangePage(int card) {
    autoPageChangeNo_ = card / PANEL_ICON_NUM;
    continuePageChange();
}

void DataScene::continuePageChange() {
    // A turn changes the index at once, but this runs again only when it settles. From page 1 to
    // target 3, the first call turns to 2, the next to 3, and the one after that clears the target
    // and frees the arrows and icons. If the page is already current, no turn starts.
    if (autoPageChangeNo_ == pages.index()) autoPageChangeNo_.reset();
    if (autoPageChangeNo_) turnPage(*autoPageChangeNo_ > pages.index() ? PageRow::NEXT : PageRow::PREV);
}

void DataScene::toPrevScene() {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    main.sceneController->toTaikiFukki();
}

void DataScene::_remove() {
    popUps._remove();
    main.myClickManager->removeEventListenerAll(*this);
    // The standby steps serve for removal too: loop, ads and music stop the same way in both.
    _taiki();
}

void DataScene::_taiki() {
    detachLoop();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
}

}  // namespace fizzwick
