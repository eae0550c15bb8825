/*
 * Works out the address and size of the web-view ads and owns their slots. The add methods go
 * through pageUrl and addSlot, which stores the new Ad in adArr, and the calls that pause, resume
 * or stop all slots walk that list. Only the two strips are placed here; the other slots wait for
 * a caller to place them. Construction also starts the first reward video and reads the remote
 * parameters.
 */
#include "ads/AdManager.h"

#include "ads/AdPages.h"
#include "framework/Main.h"
#include "framework/storage/OneSQL.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int STRIP_HEIGHT = 100;

/// How far the visible area reaches beyond the stage, above and below.
double overhang(const Main& main) {
    // A display 140 higher than the stage gives 70 on either side. The divisor is a double, so an
    // odd difference keeps its half.
    return (main.displaynHeight - Main::stageHeight) / 2.0;
}

}  // namespace

// Members are built in the order of their declaration. adNG stands before domain in the class and
// so copies the parameter before it is moved from; swapping the two would hand adNG a moved-from
// string.
AdManager::AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo)
    : adNG(domain),
      main(main),
      domain(std::move(domain)),
      appID(appID),
      appPrefix(std::move(appPrefix)),
      vNo(std::move(vNo)),
      url_html(adTemplate(runtime().settings.adScript.rectangleUnit)),
      url_html_inter(adTemplate(runtime().settings.adScript.interstitialUnit)) {
    // This comes before initReward, which loads the currentRewardId that is set here.
    initAdsId();
    initReward();
    initUmengParam();
    // Nothing beneath the storage error page may be tapped, and ads stand above the game.
    if (main.oneSQL) storageFailure_ = main.oneSQL->overlayShown.connect([this] { _adChudanAll(); });
}

Ad& AdManager::addRectangle(int width) {
    // The multiplication comes first because whole-number division of 500 by 600 gives 0. A width
    // of 450 gives a height of 375.
    Ad& slot = addSlot(rectangleUrl(width), width, 500 * width / 600);
    // A new slot loads nothing until it is started, so the text is in place before the first load.
    slot.setHtml(url_html);
    return slot;
}

Ad& AdManager::addHeader() {
    return addStrip("_header.php", -overhang(main));
}

Ad& AdManager::addFotter() {
    // The position is that of the strip's upper edge, so its own height is taken off for its lower
    // edge to meet that of the screen.
    return addStrip("_fotter.php", Main::stageHeight + overhang(main) - STRIP_HEIGHT);
}

Ad& AdManager::addInFeed(int allWidth, int iconWidth, const std::string& bgcolor,
                         const std::string& textcolor) {
    const Query keys{{"icon_width", std::to_string(iconWidth)},
                     {"all_width", std::to_string(allWidth)},
                     {"bgcolor", bgcolor},
                     {"textcolor", textcolor}};
    return addSlot(pageUrl("_feed.php", keys), allWidth, iconWidth);
}

Ad& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor) {
    const Query keys{{"width", std::to_string(width)}, {"bgcolor", bgcolor}, {"textcolor", textcolor}};
    // Multiplied first for the same reason as in addRectangle: a width of 300 gives a height of
    // 180.
    return addSlot(pageUrl("_300_180.php", keys), width, 90 * width / 150);
}

Ad& AdManager::addIcon(int width, const std::string& bgcolor) {
    const Query keys{{"width", std::to_string(width)}, {"bgcolor", bgcolor}, {"icon_no", "1"}};
    return addSlot(pageUrl("_icon.php", keys), width, width);
}

void AdManager::_adChudanAll() {
    for (const auto& slot : adArr) slot->_chudan();
}

void AdManager::_adActiveAll() {
    for (const auto& slot : adArr) slot->_onActive();
}

void AdManager::_adStopAll() {
    for (const auto& slot : adArr) slot->_stop();
}

std::string AdManager::pageUrl(const std::string& file, const Query& extraKeys) const {
    Query keys{{"app_id", std::to_string(appID)},
               {"s_h", std::to_string(Main::stageHeight)},
               {"s_w", std::to_string(Main::stageWidth)},
               {"d_h", std::to_string(main.displaynHeight)},
               {"d_w", std::to_string(main.displayWidth)}};
    keys.insert(keys.end(), extraKeys.begin(), extraKeys.end());
    keys.insert(keys.end(), {{"v_no", vNo}, {"airVer", std::to_string(airVer())}});
    // The prefix names both the folder and the start of the file: "abc" with "_icon.php" gives
    // "/ad/abc/abc_icon.php".
    return serverUrl(domain, "/ad/" + appPrefix + "/" + appPrefix + file, keys);
}

std::string AdManager::rectangleUrl(int width) const {
    return pageUrl("_600_500.php", {{"width", std::to_string(width)}});
}

Ad& AdManager::addSlot(std::string url, int width, int height) {
    // The vector may move its pointers as it grows, but the slots stay put, so references given
    // out earlier remain valid.
    return *adArr.emplace_back(std::make_unique<Ad>(main, *this, std::move(url), reload_sec, width, height));
}

Ad& AdManager::addStrip(const std::string& file, double top) {
    Ad& slot = addSlot(pageUrl(file), main.displayWidth, STRIP_HEIGHT);
    const double width = main.displayWidth;
    // On a display 40 wider than the stage the strip starts at -20 and reaches 20 beyond the other
    // side.
    slot._set_position_old({(Main::stageWidth - width) / 2, top, width, STRIP_HEIGHT});
    return slot;
}

}  // namespace fizzwick
