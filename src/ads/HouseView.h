#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/ports/WebViews.h"

namespace fizzwick {

/// The web view of one of the maker's own pages. It tells a good page from a server's error page by the
/// title, and sends the links tapped on that page to the browser.
class HouseView {
public:
    /// The overlay that the view belongs to.
    struct Owner {
        std::function<void()> complete;  ///< The page shows.
        std::function<void()> error;
    };

    HouseView(std::string url, Owner owner);
    virtual ~HouseView() = default;
    HouseView(const HouseView&) = delete;
    HouseView& operator=(const HouseView&) = delete;

    bool StartFlg = false;

    void _set(const Rect& rect) { rect_ = rect; }
    /// Shows the page, loading it first unless it is there already.
    void _start();
    virtual void _stop();

protected:
    /// Takes the view out of sight.
    virtual void conceal() = 0;

    std::unique_ptr<WebView> webView;
    Rect rect_;

private:
    void present();
    void onCompleted();
    void onFailed();
    bool mayNavigate(const std::string& location, bool byPlayer) const;

    const std::string adUrl;
    std::string adUrl_ram;  ///< The address of the latest load.
    const Owner owner_;
    bool compFlg = false;
};

/// The full-screen ad's view. Stopping abandons its load.
class AdZengamen final : public HouseView {
public:
    using HouseView::HouseView;

    void _stop() override {
        HouseView::_stop();
        webView->stop();
    }

private:
    void conceal() override { webView->setViewPort({rect_.x, -1000, rect_.width, rect_.height}); }
};

/// The app wall's view. A load goes on after it has stopped.
class AdAppJisha final : public HouseView {
public:
    using HouseView::HouseView;

private:
    void conceal() override {
        webView->setAttached(false);
        webView->setViewPort({});
    }
};

}  // namespace fizzwick
