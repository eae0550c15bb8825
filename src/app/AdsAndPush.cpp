/*
 * Passes the framework's requests about ads and push on to the ad manager and the services, so
 * that the framework need not know them. Most calls go straight through; the state kept here is
 * the tracking hook and the push registration.
 */
#include "app/AdsAndPush.h"

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/storage/MySqlLite.h"
#include "runtime/Runtime.h"
#include "services/MyTweet.h"

namespace fizzwick {

AdsAndPush::AdsAndPush(Main& main) : main_(main) {
    // A stored "install" of 0 means that the install is not registered yet. Elsewhere `tracking_`
    // stays empty, so its users must check it first.
    if (runtime().facts().isIos() && main.so->number("install") == 0)
        tracking_.emplace(main.appID, main.domain);
}

void AdsAndPush::pauseWebAds() {
    main_.adManager->_adChudanAll();
}

void AdsAndPush::resumeWebAds() {
    main_.adManager->_adActiveAll();
}

bool AdsAndPush::houseAdShows() const {
    return main_.adManager->_is_disp_jishaZengamen();
}

bool AdsAndPush::appWallShows() const {
    return main_.adManager->_is_disp_jishaWall();
}

bool AdsAndPush::interstitialShows() const {
    return main_.adManager->_is_disp_interAdMC();
}

void AdsAndPush::raiseInterstitial() {
    if (InterAdMC* inter = main_.adManager->interAdMC) main_.addChild(*inter);
}

void AdsAndPush::offerResumeInterstitial() {
    // A return from the tracking visit to the browser is no ordinary resume, so it brings no
    // interstitial until `endTrackingVisit` clears the flag.
    const bool backFromTracking = tracking_ && tracking_->startSafari;
    if (main_.adManager->showsInterAdOnResume() && !backFromTracking) main_.adManager->_start_interAdMC();
}

void AdsAndPush::setInterstitialDisplays(bool onResume, bool whenIdle) {
    main_.adManager->setInterAdSwitches(onResume, whenIdle);
}

void AdsAndPush::endTrackingVisit() {
    if (tracking_) tracking_->startSafari = false;
}

void AdsAndPush::adoptAdvertisingId() {
    main_.adManager->ad_id = main_.myTW->get_ad_id();
}

bool AdsAndPush::registerForPush() {
    // `emplace` replaces the registration of an earlier call, and the new one lives on in `push_`.
    const bool asked = push_.emplace(main_.push_app_id, main_.push_client_id, main_.push_domain)._regist();
    ++main_.adManager->zengamenCnt;
    return asked;
}

}  // namespace fizzwick
