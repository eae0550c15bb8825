#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace fizzwick {

/// What a web view tells its owner, from `WebViews::poll`.
struct WebViewListener {
    std::function<void()> completed;
    /// The page could not be had, or came with an HTTP error status. No completion follows.
    std::function<void()> failed;
    /// The page is about to go elsewhere; answering false cancels that. The owner's loads do not ask.
    /// `byPlayer` is false where the page moves by itself, by a script or a refresh: that may go on inside
    /// the view, but must never open anything outside it.
    std::function<bool(const std::string& location, bool byPlayer)> mayNavigate;
};

/// A web page laid over the game. It reaches only http and https addresses, never a local file.
class WebView {
public:
    virtual ~WebView() = default;

    /// It shows, and takes touches, only while attached. A new one is not.
    virtual void setAttached(bool attached) = 0;
    /// In stage coordinates; one stage pixel is one pixel of the page.
    virtual void setViewPort(const Rect& viewPort) = 0;

    /// Both replace a load under way. An empty address or text fails.
    virtual void loadUrl(const std::string& url) = 0;
    virtual void loadHtml(const std::string& html) = 0;
    /// Abandons the load under way, which then reports nothing.
    virtual void stop() = 0;

    virtual std::string location() const = 0;
    virtual std::string title() const = 0;
};

/// Makes web views and delivers their events.
class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> create(WebViewListener listener) = 0;
    virtual void poll() = 0;
};

/// Whether an address is http or https: the only kinds that a page may lead to.
inline bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace fizzwick
