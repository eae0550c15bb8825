// The ad network's three formats: banner, interstitial and reward video.

#include <memory>
#include <utility>

#include "ads/AdManager.h"
#include "ads/Zengamen.h"
#include "framework/Main.h"
#include "framework/sound/SoundMaster.h"
#include "runtime/Runtime.h"

namespace fizzwick {

void AdManager::initAdsId() {
    const AdUnits& units = runtime().settings.adUnits;
    bannerUnitId = units.banner;
    intersUnitId = units.interstitial;
    intersUnitIdL2 = units.interstitialL2;
    videoUnitId = units.video;
    videoUnitIdL2 = units.videoL2;
    // The first unit leads; initReward changes to the other when a load fails.
    currentRewardId = videoUnitId;
}

// Only the failure that finds the budget empty refills it; a success does not.
bool AdManager::spendRetry(int& budget) {
    // From 3, the first three failures are allowed and leave 2, 1 and 0. The fourth is refused and
    // sets 3 again, so the next start has its full number of retries.
    const bool allowed = budget > 0;
    budget = allowed ? budget - 1 : AdRetryCountMax;
    return allowed;
}

// The callback is taken by value because a retry passes bannerListener itself. The copy is then
// moved back into it, so the callback survives any number of retries.
void AdManager::initBanner(Callback onLoaded) {
    admob.setBannerDidLoadListener([this] {
        // The copy keeps the function alive while it runs, even if it calls initBanner and so
        // replaces bannerListener.
        if (const Callback listener = bannerListener) listener();
    });
    admob.setBannerLoadFailListener([this] {
        if (spendRetry(bannerRetryCount)) initBanner(bannerListener);
    });
    AdmobAdvert::startBannerWithUnitId(bannerUnitId);
    bannerListener = std::move(onLoaded);
    AdmobAdvert::setBannerAlignWithOffset(
        AdmobPrivateConst::AdmobBannerAlignBottom | AdmobPrivateConst::AdmobBannerAlignHorizontalCenter, 0,
        0);
}

void AdManager::showBanner() const {
    if (AdmobAdvert::isReadyBannerWithUnitId(bannerUnitId)) AdmobAdvert::showBannerWithUnitId(bannerUnitId);
}

void AdManager::hideBanner() const {
    AdmobAdvert::hideBannerWithUnitId(bannerUnitId);
}

void AdManager::initIntersitial() const {
    initIntersitialL1();
    // The second unit stands in on iOS when the first is not ready, so it is loaded ahead as well.
    if (runtime().facts().isIos()) initIntersitialL2();
}

void AdManager::initIntersitialL1() const {
    AdmobAdvert::startInterstitialWithUnitId(intersUnitId);
}

void AdManager::initIntersitialL2() const {
    AdmobAdvert::startInterstitialWithUnitId(intersUnitIdL2);
}

bool AdManager::isIntersitialReadyL1() const {
    if (AdmobAdvert::isReadyInterstitialWithUnitId(intersUnitId)) return true;
    // The answer is for now; the load started here serves a later chance.
    initIntersitialL1();
    return false;
}

bool AdManager::isIntersitialReadyL2() const {
    if (AdmobAdvert::isReadyInterstitialWithUnitId(intersUnitIdL2)) return true;
    initIntersitialL2();
    return false;
}

// On a false answer `onClose` is dropped without being called, so the caller has to go on by
// itself.
bool AdManager::showIntersitial(Callback onClose) {
    const DeviceFacts& facts = runtime().facts();
    if (!inersitialAdSwitch || !(facts.isAndroid() || facts.isIos())) return false;

    if (isIntersitialReadyL1()) {
        main.soundMaster->chudanBGM();
        holdInterAdSwitches();
        // Kept beyond the show, since loadIntersitial uses it to reload the unit that was shown.
        currentIntersitialId = intersUnitId;
    } else if (facts.isIos() && isIntersitialReadyL2()) {
        _videoStart();
        currentIntersitialId = intersUnitIdL2;
    } else {
        return false;
    }
    // A show that fails ends the ad as a close does; else what waits for the close, a retry and the music
    // among them, would wait for good. Whichever comes first counts.
    const auto ending = std::make_shared<Callback>(std::move(onClose));
    // Both listeners are copies of this one function, and the shared pointer gives them the same
    // callback. It is emptied before it runs, so a second event finds nothing to call, even one
    // that comes during the call.
    const auto endOnce = [ending] {
        if (*ending) std::exchange(*ending, {})();
    };
    admob.setInterstitialCloseListener(endOnce);
    admob.setInterstitialShowFailListener(endOnce);
    // The listeners are in place before the ad is asked to show, so an early failure is heard too.
    AdmobAdvert::showInterstitialWithUnitId(currentIntersitialId);
    return true;
}

void AdManager::loadIntersitial() const {
    const DeviceFacts& facts = runtime().facts();
    if (facts.isAndroid()) {
        initIntersitialL1();
    } else if (facts.isIos()) {
        currentIntersitialId == intersUnitId ? initIntersitialL1() : initIntersitialL2();
    }
}

void AdManager::_videoStart() {
    // Only the page is paused. dispFlg is left as it is, which is how _videoEnd knows that the
    // page has to come back.
    if (interAdMC != nullptr) interAdMC->ad->_chudan();
    _stop_jishaZengamen();
    _stop_jishaWall();
    // The overlay is closed first, while the pointer is still set. Afterwards the pointer is null,
    // so _start_jishaZengamen does nothing until useJishaZengamen adds a new overlay.
    if (jishaZengamen != nullptr) std::exchange(jishaZengamen, nullptr)->removeFromParent();
}

void AdManager::_videoEnd() {
    // A web interstitial that stood up through the video gets back the page that the video paused.
    if (interAdMC != nullptr && interAdMC->dispFlg) interAdMC->ad->_onActive();
    main.shori._active();
    // The resume above still runs with the switches as they were held; restoring them earlier
    // would let it see them turned on.
    restoreInterAdSwitches();
}

// Each allowed retry changes the unit and comes back here. Starting from the first unit with 3
// retries, the loads go first, second, first, second, and then rest until isVideoReady asks again.
void AdManager::initReward() {
    admob.setVideoLoadFailListener([this] {
        if (!spendRetry(rewardRetryCount)) return;
        currentRewardId = currentRewardId == videoUnitId ? videoUnitIdL2 : videoUnitId;
        initReward();
    });
    AdmobAdvert::startVideoWithUnitId(currentRewardId);
    loadReward();
}

void AdManager::loadReward() const {
    AdmobAdvert::loadVideoWithUnitId(currentRewardId);
}

bool AdManager::isVideoReady() {
    if (AdmobAdvert::isReadyVideo()) return true;
    initReward();
    return false;
}

void AdManager::showReward() const {
    AdmobAdvert::showVideo();
}

}  // namespace fizzwick
