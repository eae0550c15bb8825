/*
 * Shows the house full-screen ad and tells the main object how it went. A start ends in
 * `_complete`, in `_error`, or in `giveUp` when the time runs out; the last two close the overlay
 * and report the same failure.
 */
#include "ads/Zengamen.h"

#include "ads/AdPages.h"
#include "framework/Main.h"
#include "runtime/ports/Http.h"

namespace fizzwick {
namespace {

constexpr Rect PAGE{80, 283, 480, 400};
constexpr int TIMEOUT_MS = 3000;

}  // namespace

Zengamen::Zengamen(Main& main, const std::string& domain, int appID, const std::string& vNo, int kind)
    : HouseOverlay("Zengamen"),
      adZengamen(
          serverUrl(domain, "/app_cm/300x250_disp_ver2.php",
                    {{"app_id", std::to_string(appID)}, {"v_no", vNo}, {"airVer", std::to_string(airVer())}}),
          {[this] { _complete(); }, [this] { _error(); }}),
      oya(main) {
    haikei.gotoAndStop(kind == 0 || kind == 1 ? 1 : 2);
    haikei.hide();
    closePressed_ = haikei.child("close_btn").on(PointerType::Press, [this](const PointerEvent&) {
        call_zengamen_stop(0);
    });
    adZengamen._set(PAGE);
}

void Zengamen::_start() {
    haikei.hide();
    oya.addChild(*this);
    // After a failure the overlay stays parked, and the main object gets no call from this start.
    if (stat == Stat::Failed) return;
    unpark();
    // Once the page has shown, the view presents it without loading, so no time limit is needed.
    if (stat == Stat::NotShown) timer.once(TIMEOUT_MS, [this] { giveUp(); });
    adZengamen._start();
}

void Zengamen::call_zengamen_stop(int code) {
    close();
    oya.call_zengamen_stop(code);
}

void Zengamen::_complete() {
    haikei.show();
    timer.stop();
    pageShown();
    oya.call_zengamen_ok();
}

void Zengamen::_error() {
    stat = Stat::Failed;
    giveUp();
}

// After a time-out `stat` is still `NotShown`, so the next start tries again; `_error` sets
// `Failed` first, which rules that out.
void Zengamen::giveUp() {
    close();
    oya.call_zengamen_ng();
}

// A time-out left running would resume the web-view ads under whatever display closed this one.
void Zengamen::close() {
    timer.stop();
    park();
    adZengamen._stop();
}

}  // namespace fizzwick
