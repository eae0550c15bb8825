// When the game scene opens which pop-up, and the ads that come with them.
#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "game/GameScene.h"
#include "game/popups/GamePopUps.h"
#include "game/scene/Snapshot.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {

constexpr int CLEARS_BEFORE_QUESTIONNAIRE = 3;
constexpr int CLEARS_BEFORE_REVIEW = 20;

/// True if an interstitial was due and shows; `onClose` then runs when the player has closed it.
bool offerInterstitial(AdManager& ads, int stageNo, const std::function<void()>& onClose) {
    return ads.countChance(stageNo, [&] {
        return ads.showIntersitial([&ads, onClose] {
            ads._videoEnd();
            onClose();
            ads.loadIntersitial();
        });
    });
}

}  // namespace

void GameScene::call_popupOpened(PopUp& popUp) {
    if (&popUp != &pops_->clear || !main.adManager->sinsaCheck()) return;

    // A player who has just won is asked for an opinion: three times at most, ever further into the game.
    const int step = main.stm->reviewYudoStat();
    const int cleared = main.stm->stageClearNum();
    const bool reviewDue =
        (step == 1 && cleared >= CLEARS_BEFORE_REVIEW) || (step == 2 && cleared >= main.pro->STAGE_NUM());
    if (step == 0 && cleared >= CLEARS_BEFORE_QUESTIONNAIRE) openAnkePop();
    if (reviewDue && !main.stm->reviewDoneFlg()) openReviewPop();
}

void GameScene::call_popupClosed(PopUp& popUp) {
    PopUpHost::call_popupClosed(popUp);
    if (&popUp == &pops_->stageTitle) stageStartFlg_ = true;
}

void GameScene::openMenuPop() {
    openPopUp(pops_->menu);
}

void GameScene::openHintPop() {
    // Opening it again would restart its opening. But a hint won as the pop-up closes must still be seen.
    if (pops_->hint._isActive() && pops_->hint.stat() != PopUp::STAT_CLOSING) {
        pops_->hint._reload();
    } else {
        openPopUp(pops_->hint);
    }
}

void GameScene::openFirstHint() {
    if (main.stm->isStageHintReleased(stageNo_, 0)) {
        openHintPop();
    } else {
        buyHint(0);
    }
}

void GameScene::buyHint(int hint) {
    playVideoReward([this, hint] {
        main.stm->releaseStageHint(stageNo_, hint);
        openHintPop();
    });
}

void GameScene::playVideoReward(std::function<void()> onReward) {
    const auto onResult = guard([onReward = std::move(onReward)](bool earned) {
        if (earned) onReward();
    });
    if (main.adManager->isVideoReady() && main.videoRewards->playAd(onResult)) return;
    if (pops_->hint._isActive()) closePopUp(pops_->hint);
    openAdMovieFailPop();
}

void GameScene::openCollectionPop(const std::vector<int>& cards, int firstCard) {
    pops_->collection.setCollectionNoVector(cards);
    pops_->collection.collectionNo = firstCard;
    openPopUp(pops_->collection);
}

void GameScene::openAnkePop() {
    if (runtime().facts().isIos()) openPopUp(pops_->anke);
}

void GameScene::openAnkeEndPop() {
    openPopUp(pops_->ankeEnd);
}

void GameScene::openReviewPop() {
    openPopUp(pops_->review);
}

void GameScene::openHowToPlayPop() {
    openPopUp(pops_->howToPlay);
}

void GameScene::openAdMovieFailPop() {
    openPopUp(pops_->adMovieFail);
}

void GameScene::checkHowToPlay() {
    if (!main.stm->howToPlayFlg()) openHowToPlayPop();
}

void GameScene::takeSnapshot() {
    main.soundMaster->playSE(SoundMaster::SE_Camera);
    pops_->camera.setBitmapdata(snapshotOf(*stage_, fade_.clip()));
    openPopUp(pops_->camera);
}

void GameScene::showIntersitialOnClear() {
    offerInterstitial(*main.adManager, stageNo_, [] {});
}

void GameScene::showIntersitialOnRetry() {
    if (!offerInterstitial(*main.adManager, stageNo_, guard([this] { _retry(); }))) _retry();
}

}  // namespace fizzwick
