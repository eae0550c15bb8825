/*
 * Drives one web view through loading, showing, hiding and reloading. Control comes from three
 * sides: the start, stop, pause and resume calls, a timer that beats each second, and the
 * callbacks of the view itself. They meet in state_, StartFlg and chudanFlg, which between them
 * decide whether the page may be in sight. A slot needs a place on the stage before _start, which
 * otherwise leaves a trace and does nothing more.
 */
#include "ads/Ad.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "ads/AdManager.h"
#include "ads/AdPages.h"
#include "framework/Main.h"
#include "framework/storage/OneSQL.h"
#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int MIN_RELOAD_SEC = 30;
constexpr int reload_sec_ng = 10;  ///< Before a retry.
constexpr double OFF_STAGE = -200;
constexpr double HIDDEN_Y = -2000;

}  // namespace

Ad::Ad(Main& main, AdManager& adManager, std::string url, int reloadSec, int width, int height)
    : main(main),
      adManager(adManager),
      adUrl(std::move(url)),
      reload_sec(reloadSec),
      url_width(width),
      url_height(height) {
    if (reloadSec < MIN_RELOAD_SEC)
        throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");

    // The callbacks hold `this`, so the slot must stay at its address: it cannot be copied, and
    // AdManager keeps it behind a unique_ptr.
    webView = runtime().ports.webViews.create({
        .completed = [this] { onCompleted(); },
        .failed = [this] { onFailed(); },
        .mayNavigate = std::bind_front(&Ad::mayNavigate, this),
    });
    // rect_ still holds its first place, -1000, -1000, so the view is attached out of sight, in
    // the size of the page.
    webView->setViewPort({rect_.x, rect_.y, static_cast<double>(width), static_cast<double>(height)});
    webView->setAttached(true);
}

void Ad::_start(const DisplayObject& placeholder) {
    _set_position(placeholder);
    _start();
}

void Ad::_start() {
    if (rect_.x < OFF_STAGE || rect_.y < OFF_STAGE || rect_.empty()) {
        runtime().ports.device.trace("ad slot: started without a place on the stage");
        return;
    }
    StartFlg = true;
    // While a load is under way neither branch runs. onCompleted shows the page then, since
    // StartFlg is set and the timer is running.
    if (needsLoad()) {
        _reload();
    } else if (is_conmplete()) {
        chudanFlg ? hide() : showUnlessCovered();
    }
    everStarted_ = true;
    startTimer();
}

// The timer goes on. A failed page is thus retried even while stopped, but a loaded one reloads
// only after the next start.
void Ad::_stop() {
    StartFlg = false;
    chudanFlg = false;
    hide();
}

void Ad::_chudan() {
    hide();
    if (timer.running()) chudanFlg = true;
}

void Ad::_onActive() {
    chudanFlg = false;
    if (is_start()) {
        storageFailed() ? hide() : show();
    } else if (StartFlg && state_ == State::Failed) {
        _reload();
    }
    // onSecond stops the timer while the whole game is paused, so a resume has to start it again.
    // timerCnt goes on from where it stood.
    if (everStarted_) startTimer();
}

void Ad::_reload() {
    timerCnt = 0;
    state_ = State::Loading;
    if (url_html) {
        webView->loadHtml(*url_html);
    } else {
        // The address must already have a query, as the added keys begin with "&". ad_id comes
        // after the cache key, so baseOfUrl cuts both off again.
        webView->loadUrl(uncachedUrl(adUrl) + "&ad_id=" + adManager.ad_id);
    }
}

void Ad::_reload_sec_over() {
    if (needsLoad() || timerCnt >= reload_sec) _reload();
}

void Ad::_set_position(const DisplayObject& placeholder) {
    const Point origin = MyUtil::getGlobalPoint(placeholder);
    _set_position_old({origin.x, origin.y, placeholder.width(), placeholder.height()}, placeholder.name);
}

void Ad::_set_position_old(const Rect& rect, const std::string& placeholderName) {
    // Cut toward zero, 600.4 becomes 600 and matches the whole-number size of the page below.
    rect_ = {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
    if (rect_.width != url_width || rect_.height != url_height) {
        runtime().ports.device.trace("ad slot: the size of " + placeholderName + " is not the page's");
    }
    placeView(is_start() && !chudanFlg);
}

bool Ad::covered() const {
    return adManager._is_disp_jishaZengamen() || adManager._is_disp_jishaWall() ||
           (shurui == Kind::Ordinary && adManager._is_disp_interAdMC()) || storageFailed();
}

// The storage error page stands above everything, and nothing beneath it may be tapped. It stays for the rest
// of the run, so that even a resume, which otherwise shows an ad without asking, leaves it.
bool Ad::storageFailed() const {
    return main.oneSQL != nullptr && main.oneSQL->failed();
}

void Ad::showUnlessCovered() {
    // A pause also sets chudanFlg while the timer runs, so that neither a later move of the slot
    // nor a finished reload brings the page out from under the cover. Hiding alone would not do
    // that.
    covered() ? _chudan() : show();
}

void Ad::show() {
    placeView(true);
    events.emit(Event::DISPLAY_OK);
}

void Ad::hide() {
    placeView(false);
    events.emit(Event::DISPLAY_NG);
}

void Ad::placeView(bool shown) {
    // A hidden view keeps its size and stays attached, and only y changes, so a page can load out
    // of sight.
    webView->setViewPort({rect_.x, shown ? rect_.y : HIDDEN_Y, rect_.width, rect_.height});
}

void Ad::startTimer() {
    if (!timer.running()) timer.every(1000, [this] { onSecond(); });
}

void Ad::onSecond() {
    if (main.chudanFlg) return timer.stop();
    ++timerCnt;
    // The count starts with the load, not with its failure: a load that fails after 4 s is retried
    // 6 s later, one that fails after 12 s at the next beat.
    const bool due = state_ == State::Failed ? timerCnt >= reload_sec_ng : StartFlg && timerCnt >= reload_sec;
    if (due) _reload();
}

void Ad::onCompleted() {
    // A completion that follows a failure does not count as a load; the state stays Failed until
    // _reload.
    if (state_ == State::Failed) return;
    if (is_conmplete() && webView->title().empty()) return;
    if (runtime().facts().isAndroid()) return;

    adManager.checkOKFlg = true;
    state_ = State::Loaded;
    timeStamp = runtime().ports.clock.unixSeconds();
    const bool wanted = StartFlg && timer.running() && !chudanFlg;
    wanted ? showUnlessCovered() : hide();
}

void Ad::onFailed() {
    state_ = State::Failed;
    hide();
}

// True lets the view follow the location itself. A tap on a location outside the list is reported
// as a click and handed to openFromPage instead, and the false answer leaves the ad page where it
// is.
bool Ad::mayNavigate(const std::string& location, bool byPlayer) {
    const std::vector<std::string> allowed = adManager.adNG.get_ng_list();
    const bool listed = std::ranges::any_of(allowed, [&](const std::string& entry) {
        const std::string fragment = MyUtil::trim(entry);
        // An empty fragment is found in every location, so a blank entry would let all of them
        // through.
        return !fragment.empty() && location.find(fragment) != std::string::npos;
    });
    const std::string current = webView->location();
    const bool samePage = location == current || location == baseOfUrl(current);
    // Until the page has completed, a change of location is a redirect and no tap of the player's.
    if (allowed.empty() || listed || samePage || !is_conmplete()) return true;
    // A page that moves on by itself is no click, and opens no browser behind the player's back.
    if (!byPlayer) return false;

    events.emit(Event::CLICK);
    openFromPage(location);
    return false;
}

}  // namespace fizzwick
