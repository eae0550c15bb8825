#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AD_NG.h"
#include "ads/Ad.h"
#include "ads/InterAdMC.h"
#include "runtime/draw/Picture.h"
#include "runtime/ports/Http.h"
#include "services/AdmobAdvert.h"

namespace fizzwick {

class Appjisha;
class Main;
class Zengamen;

/// The one way from the game to its ads: the ad network's banner, interstitials and reward videos, the
/// web-view ads, and the full-screen displays, of which it lets only one show at a time.
///
/// The banner has a strip of its own below the visible area (`View::BANNER_HEIGHT`), so layouts leave no room
/// for it. Callbacks are kept until replaced and may come under any scene: wrap them in their owner's
/// `guard`.
class AdManager final {
public:
    using Callback = std::function<void()>;

    AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The ad network (AdManagerNetwork.cpp).

    AdmobAdvert admob;

    void initBanner(Callback onLoaded);
    /// Does nothing until the banner has loaded.
    void showBanner() const;
    void hideBanner() const;

    void initIntersitial() const;
    /// True if one is being shown. `onClose` must then call `_videoEnd` and `loadIntersitial`.
    bool showIntersitial(Callback onClose);
    void loadIntersitial() const;
    /// Resumes the app after an interstitial.
    void _videoEnd();

    void initReward();
    /// A false answer starts a new load.
    bool isVideoReady();
    void showReward() const;

    // What the remote parameters tune (AdManagerParameters.cpp).

    int show_inter_count_step1_server = 6;
    int show_inter_count_step2_server = 3;
    int show_inter_count_step1 = show_inter_count_step1_server;
    int show_inter_count_step2 = show_inter_count_step2_server;
    bool inersitialAdSwitch = true;
    bool nativeAdSwitch = false;
    bool showTips = false;  ///< The publisher has games that the player has not seen.

    /// Counts a chance for an interstitial, a clear or a retry, on the countdown of that stage. When it is
    /// due, `show` is asked to show one. True if one is being shown.
    bool countChance(int selectStageNo, const std::function<bool()>& show);
    void saveTips();

    // Full-screen displays (AdManagerDisplays.cpp).

    InterAdMC* interAdMC = nullptr;  ///< A child of `Main`.
    int zengamenCnt = 0;
    bool checkOKFlg = false;

    void useJishaZengamen(double dimAlpha = 0.6);
    void useJishaWall(PicturePtr background, PicturePtr closeButton, PicturePtr title);
    void useInterAdMC();

    /// False, which means review mode, until a web-view ad has loaded.
    bool sinsaCheck() const { return checkOKFlg; }

    bool _is_disp_interAdMC() const;
    bool _start_interAdMC();
    void _stop_interAdMC();
    bool _is_disp_jishaZengamen() const;
    /// Counts a start and clears the way, but leaves the overlay closed.
    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    bool _is_disp_jishaWall() const;
    void _start_jishaWall();
    void _stop_jishaWall();
    /// What a display does as it starts: it closes the others and pauses the web-view ads beneath it.
    enum class Display { InterAd, Zengamen, Wall };
    void makeWayFor(Display starting);

    /// The web interstitial's switches: whether it shows on a resume, and after the player has been idle.
    /// Nothing without one.
    void setInterAdSwitches(bool onResume, bool whenIdle);
    bool showsInterAdOnResume() const;
    /// Saves the web interstitial's resume and idle switches and turns them off, for the time of another ad.
    void holdInterAdSwitches();
    void restoreInterAdSwitches();

    // Web-view ads (AdManager.cpp). The slots last as long as the manager.

    AD_NG adNG;
    std::string ad_id;

    Ad& addRectangle(int width = 600);
    // Strips along the top and bottom edges of the screen, which no screen of this game uses.
    Ad& addHeader();
    Ad& addFotter();
    Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& bgcolor = "FFFFFF",
                  const std::string& textcolor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& bgcolor = "000000",
                      const std::string& textcolor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& bgcolor = "000000");

    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

private:
    static constexpr int AdRetryCountMax = 3;

    static constexpr int reload_sec = 60;

    void initAdsId();
    void initIntersitialL1() const;
    void initIntersitialL2() const;
    bool isIntersitialReadyL1() const;
    bool isIntersitialReadyL2() const;
    void _videoStart();
    void loadReward() const;
    static bool spendRetry(int& budget);

    void initUmengParam();

    std::string pageUrl(const std::string& file, const Query& extraKeys = {}) const;
    std::string rectangleUrl(int width) const;
    Ad& addSlot(std::string url, int width, int height);
    Ad& addStrip(const std::string& file, double top);

    Main& main;
    const std::string domain;
    const int appID;
    const std::string appPrefix;
    const std::string vNo;

    std::string bannerUnitId;
    std::string intersUnitId;
    std::string intersUnitIdL2;
    std::string videoUnitId;
    std::string videoUnitIdL2;
    std::string currentRewardId;
    std::string currentIntersitialId;
    Callback bannerListener;
    int bannerRetryCount = AdRetryCountMax;
    int rewardRetryCount = AdRetryCountMax;
    int tips_count = 0;

    std::string url_html;
    std::string url_html_inter;
    std::vector<std::unique_ptr<Ad>> adArr;
    Zengamen* jishaZengamen = nullptr;  ///< Children of `Main`.
    Appjisha* jishaWall = nullptr;
    Connection storageFailure_;
};

}  // namespace fizzwick
