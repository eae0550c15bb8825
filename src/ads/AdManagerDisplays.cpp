// The full-screen displays, of which the last one started closes the others.

#include "ads/AdManager.h"
#include "ads/Appjisha.h"
#include "ads/Zengamen.h"
#include "framework/Main.h"

namespace fizzwick {

void AdManager::useJishaZengamen(double dimAlpha) {
    // The display belongs to main and the pointer only refers to it, so whoever removes the
    // display must clear the pointer too, as _videoStart does.
    jishaZengamen = &main.add<Zengamen>(main, domain, appID, vNo);
    jishaZengamen->set_alpha(dimAlpha);
}

void AdManager::useJishaWall(PicturePtr background, PicturePtr closeButton, PicturePtr title) {
    jishaWall = &main.add<Appjisha>(main, domain, appID, vNo, std::move(background), std::move(closeButton),
                                    std::move(title));
}

void AdManager::useInterAdMC() {
    // The page has the same address as that of a 600 wide rectangle, but the text made for the
    // interstitial unit.
    interAdMC = &main.add<InterAdMC>(main, *this, rectangleUrl(600), url_html_inter);
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC != nullptr && interAdMC->dispFlg;
}

// The web interstitial closes the others itself.
bool AdManager::_start_interAdMC() {
    return interAdMC != nullptr && interAdMC->_start();
}

void AdManager::_stop_interAdMC() {
    if (_is_disp_interAdMC()) interAdMC->_stop();
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen != nullptr && jishaZengamen->adZengamen.StartFlg;
}

// Each call counts, even if the overlay is already open, but none counts without an overlay.
void AdManager::_start_jishaZengamen() {
    if (jishaZengamen == nullptr) return;
    ++zengamenCnt;
    makeWayFor(Display::Zengamen);
}

void AdManager::_stop_jishaZengamen() {
    if (_is_disp_jishaZengamen()) jishaZengamen->call_zengamen_stop(0);
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall != nullptr && jishaWall->adZengamen.StartFlg;
}

void AdManager::_start_jishaWall() {
    if (jishaWall == nullptr) return;
    // The wall may start before the others close, because makeWayFor leaves out the display it is
    // told of.
    jishaWall->_start();
    makeWayFor(Display::Wall);
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall()) jishaWall->call_stop(0);
}

// The stop methods do nothing for a display that is not up, so this can be called at any time. The
// slots are paused last, so that the pause also holds for one that the closing of a display might
// have shown.
void AdManager::makeWayFor(Display starting) {
    if (starting != Display::InterAd) _stop_interAdMC();
    if (starting != Display::Zengamen) _stop_jishaZengamen();
    if (starting != Display::Wall) _stop_jishaWall();
    _adChudanAll();
}

void AdManager::setInterAdSwitches(bool onResume, bool whenIdle) {
    if (interAdMC == nullptr) return;
    interAdMC->setChudanFukkiOn(onResume);
    interAdMC->setHouchiOn(whenIdle);
}

bool AdManager::showsInterAdOnResume() const {
    return interAdMC != nullptr && interAdMC->getChudanFukkiOn();
}

// Each hold needs its restore before the next one. There is a single saved pair, and a second hold
// in a row would overwrite it with the switches already turned off.
void AdManager::holdInterAdSwitches() {
    if (interAdMC == nullptr) return;
    main.shori.chudanFukkiOn = interAdMC->getChudanFukkiOn();
    main.shori.houchiOn = interAdMC->getHouchiOn();
    setInterAdSwitches(false, false);
}

void AdManager::restoreInterAdSwitches() {
    // Without a web interstitial this does nothing, just like the hold, so the two can be called
    // as a pair in either case.
    setInterAdSwitches(main.shori.chudanFukkiOn, main.shori.houchiOn);
}

}  // namespace fizzwick
