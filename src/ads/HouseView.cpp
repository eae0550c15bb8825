/*
 * Loads a house page into a web view, judges whether it is a good one, and reports to the owner
 * through its two callbacks. `StartFlg` says that the page is wanted and `compFlg` that it is
 * loaded; it is presented once both hold, whichever comes first.
 */
#include "ads/HouseView.h"

#include <algorithm>
#include <array>
#include <functional>

#include "ads/AdPages.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

// The match is case-sensitive and anywhere in the title, so a good page must avoid these
// fragments: "Notice" would count as an error, and so does an empty title.
bool isErrorPage(const std::string& title) {
    constexpr std::array FRAGMENTS{"404", "Not", "ページが"};
    return title.empty() || std::ranges::any_of(FRAGMENTS, [&](const char* part) {
               return title.find(part) != std::string::npos;
           });
}

}  // namespace

HouseView::HouseView(std::string url, Owner owner)
    : webView(runtime().ports.webViews.create({
          .completed = [this] { onCompleted(); },
          .failed = [this] { onFailed(); },
          .mayNavigate = std::bind_front(&HouseView::mayNavigate, this),
      })),
      adUrl(std::move(url)),
      owner_(std::move(owner)) {}

void HouseView::_start() {
    StartFlg = true;
    if (compFlg) return present();
    adUrl_ram = uncachedUrl(adUrl);
    webView->loadUrl(adUrl_ram);
}

void HouseView::_stop() {
    StartFlg = false;
    conceal();
}

void HouseView::present() {
    webView->setAttached(true);
    webView->setViewPort(rect_);
    owner_.complete();
}

void HouseView::onCompleted() {
    if (isErrorPage(webView->title())) return onFailed();
    compFlg = true;
    // A load that ends after `_stop` is just remembered, and the next `_start` presents it without
    // loading.
    if (StartFlg) present();
}

void HouseView::onFailed() {
    // Clearing this makes the next `_start` load the page again.
    compFlg = false;
    conceal();
    owner_.error();
}

bool HouseView::mayNavigate(const std::string& location, bool byPlayer) const {
    const std::string& outsideHost = runtime().settings.outsideAdHost;
    // The check for an empty host matters, since an empty string is found in any address and would
    // let everything through.
    if (!outsideHost.empty() && location.find(outsideHost) != std::string::npos) return true;

    // Once the view has moved on from the house page, its links stay inside.
    const bool onHousePage = compFlg && webView->location() == adUrl_ram;
    if (!onHousePage || location == adUrl_ram || location == adUrl) return true;
    // Only a tap leads out: the page cannot open the browser by itself.
    if (byPlayer) openFromPage(location);
    return false;
}

}  // namespace fizzwick
