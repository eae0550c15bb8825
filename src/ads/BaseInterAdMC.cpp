/*
 * Runs the web interstitial: it counts ticks towards an idle display, keeps two page slots, and
 * opens or closes the overlay. `tick` drives two counts, one of untouched time and one that spaces
 * out the reloads. `_start` and `_start_houchi` both go through `open`, which picks a slot and has
 * the ad manager make way. A subclass must call `_ini` before any of these, since that makes the
 * slots.
 */
#include "ads/BaseInterAdMC.h"

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/sound/SoundMaster.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int SLOT_RELOAD_SEC = 3600;
constexpr int FIRST_RELOAD_GAP_SEC = 60;
constexpr int RELOAD_GAP_SEC = 90;
constexpr int PRELOAD_SEC = 3;  ///< A slot is reloaded this long before the idle display is due.

}  // namespace

BaseInterAdMC::BaseInterAdMC(std::string_view symbol, Main& main, AdManager& adManager, std::string url,
                             std::optional<std::string> html)
    : Clip(symbol), main(main), adManager(adManager), url(std::move(url)), url_html(std::move(html)) {
    hide();
    stop();
}

// The placeholder has to be set before `makeSlot` runs, because each slot takes its size and
// position from it.
void BaseInterAdMC::_ini(Clip& placeholder, Clip& closeButton) {
    placeholder_ = &placeholder;
    closeButton_ = &closeButton;
    ad1 = makeSlot();
    ad2 = makeSlot();
    ad = ad1.get();
    adChangeCntMax = FIRST_RELOAD_GAP_SEC * main.fps;
    setHouchiOn(true);
    ticked_ = runtime().ticked.connect([this] { tick(); });
}

std::unique_ptr<Ad> BaseInterAdMC::makeSlot() const {
    auto slot =
        std::make_unique<Ad>(main, adManager, url, SLOT_RELOAD_SEC, static_cast<int>(placeholder_->width()),
                             static_cast<int>(placeholder_->height()));
    slot->shurui = Ad::Kind::Interstitial;
    if (url_html) slot->setHtml(*url_html);
    slot->_set_position(*placeholder_);
    return slot;
}

void BaseInterAdMC::setHouchiOn(bool on) {
    houchiOn = on;
    if (on) {
        const auto touched = [this](const PointerEvent&) { houchiFPSCntNow = 0; };
        pressed_ = main.on(PointerType::Press, touched);
        moved_ = main.on(PointerType::Move, touched);
    } else {
        houchiFPSCntNow = 0;
        pressed_.disconnect();
        moved_.disconnect();
    }
}

void BaseInterAdMC::setHouchiDispSec(int seconds) {
    houchiFPSCntMax = seconds * main.fps;
}

void BaseInterAdMC::clear() {
    houchiFPSCntNow = 0;
}

void BaseInterAdMC::tick() {
    if (main.chudanFlg || dispFlg) return;
    // This count goes on in review mode and with the idle display off, so a later reload is not
    // held back by that time.
    ++adChangeCntNow;
    if (houchiFPSCntMax <= 0 || !houchiOn || !adManager.sinsaCheck()) return;

    ++houchiFPSCntNow;
    // The test is for equality, so that one idle spell asks for one reload. At 30 ticks a second
    // and a limit of 60 seconds, it comes at tick 1710 and the display at tick 1800.
    if (houchiFPSCntNow + PRELOAD_SEC * main.fps == houchiFPSCntMax) ad_reload();
    if (houchiFPSCntNow >= houchiFPSCntMax) _start_houchi();
}

void BaseInterAdMC::ad_reload() {
    // The older page gives way, so the newer one stays ready to show; with equal time stamps the
    // first slot is reloaded. The gap is 60 seconds before the first reload and 90 after that.
    if (adChangeCntNow <= adChangeCntMax) return;
    (ad1->timeStamp > ad2->timeStamp ? ad2 : ad1)->_reload();
    adChangeCntNow = 0;
    adChangeCntMax = RELOAD_GAP_SEC * main.fps;
}

bool BaseInterAdMC::_start() {
    if (!adManager.sinsaCheck()) return false;
    clear();
    houtiDisp = false;
    // An overlay that is already up keeps its slot and page; it just turns into the welcome
    // display.
    if (dispFlg) {
        adManager.makeWayFor(AdManager::Display::InterAd);
    } else {
        open();
    }
    onDisplay(false);
    return true;
}

bool BaseInterAdMC::_start_houchi() {
    if (!adManager.sinsaCheck()) return false;
    clear();
    open();
    houtiDisp = true;
    main.soundMaster->chudanBGM();
    onDisplay(true);
    return true;
}

// A loaded slot wins over one that is not, and of two loaded ones the newer wins. If neither is
// loaded, the second is taken and told to load, so the overlay may open before its page is there.
void BaseInterAdMC::chooseSlot() {
    const bool firstIsBetter =
        ad1->is_conmplete() && (!ad2->is_conmplete() || ad1->timeStamp > ad2->timeStamp);
    ad = firstIsBetter ? ad1.get() : ad2.get();
    if (!ad->is_conmplete()) ad->_reload();
}

void BaseInterAdMC::open() {
    chooseSlot();
    adManager.makeWayFor(AdManager::Display::InterAd);
    dispFlg = true;
    show();
    // A level-2 interstitial leaves the slot paused, and nothing else would ever resume it.
    ad->chudanFlg = false;
    ad->_start(*placeholder_);
    main.addChild(*this);
    // `_stop` leaves the close button's listener in place, so the one from an earlier display is
    // taken off here before the new one is added.
    main.myClickManager->removeEventListener(*closeButton_);
    main.myClickManager->addEventListener(*closeButton_, [this] { _tap(); });
}

void BaseInterAdMC::_tap() {
    // The music has to be resumed first, because `_stop` clears `houtiDisp`.
    if (houtiDisp) main.soundMaster->rePlayBGM();
    _stop_and_ad_active();
}

void BaseInterAdMC::_stop() {
    // Without a display to end, the idle count is left as it is, so a needless call does not put
    // off the next idle display.
    if (!dispFlg) return;
    hide();
    ad->_stop();
    dispFlg = false;
    houtiDisp = false;
    clear();
}

void BaseInterAdMC::_stop_and_ad_active() {
    _stop();
    adManager._adActiveAll();
}

}  // namespace fizzwick
