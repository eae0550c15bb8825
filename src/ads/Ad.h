#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/Timer.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"
#include "runtime/ports/WebViews.h"

namespace fizzwick {

class AdManager;
class DisplayObject;
class Main;

/// A slot that shows an ad page in a web view over the game. It loads when first started, reloads on a timer,
/// retries after a failure, and keeps out of sight while paused or covered by a full-screen display.
class Ad final {
public:
    enum class Event { DISPLAY_OK, DISPLAY_NG, CLICK };
    enum class Kind { Ordinary, Interstitial };

    /// Throws if `reloadSec` is below 30.
    Ad(Main& main, AdManager& adManager, std::string url, int reloadSec, int width, int height);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    Signal<Event> events;
    Kind shurui = Kind::Ordinary;  ///< The web interstitial does not pause its own slots.
    std::int64_t timeStamp = 0;    ///< Unix seconds of the last completed load.
    bool chudanFlg = false;        ///< Paused.

    /// From now on each load shows this text instead of the address.
    void setHtml(std::string html) { url_html = std::move(html); }

    /// Shows the page where the slot was last placed, as soon as it has loaded.
    void _start();
    void _start(const DisplayObject& placeholder);
    /// The page is kept, so it shows at once at the next start.
    void _stop();
    void _chudan();
    void _onActive();

    void _reload();
    /// Loads unless a good page is younger than the reload period.
    void _reload_sec_over();

    bool is_conmplete() const { return state_ == State::Loaded; }
    bool is_start() const { return StartFlg && is_conmplete(); }

    void _set_position(const DisplayObject& placeholder);
    void _set_position_old(const Rect& rect, const std::string& placeholderName = {});

private:
    enum class State { NeverLoaded, Loading, Loaded, Failed };

    bool needsLoad() const { return state_ == State::NeverLoaded || state_ == State::Failed; }
    bool covered() const;
    bool storageFailed() const;
    void showUnlessCovered();
    void show();
    void hide();
    void placeView(bool shown);
    void startTimer();
    void onSecond();
    void onCompleted();
    void onFailed();
    bool mayNavigate(const std::string& location, bool byPlayer);

    Main& main;
    AdManager& adManager;
    const std::string adUrl;
    const int reload_sec;
    const int url_width;
    const int url_height;
    std::optional<std::string> url_html;
    std::unique_ptr<WebView> webView;

    Rect rect_{-1000, -1000, 0, 0};
    State state_ = State::NeverLoaded;
    bool StartFlg = false;
    Timer timer;
    bool everStarted_ = false;
    int timerCnt = 0;  ///< Seconds since the last load.
};

}  // namespace fizzwick
