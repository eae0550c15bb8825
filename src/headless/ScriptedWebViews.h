#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/ports/WebViews.h"

namespace fizzwick {

/// A web view that shows nothing and notes what is asked of it.
class ScriptedWebView final : public WebView {
public:
    /// The title of the page that an address or an HTML text gives; nothing if the load fails.
    using Web = std::function<std::optional<std::string>(const std::string& source)>;

    explicit ScriptedWebView(WebViewListener listener) : listener_(std::move(listener)) {}

    std::vector<std::string> loads;  ///< Addresses and HTML texts.
    Rect viewPort;

    /// Attached, with some of it on the stage.
    bool shown() const;
    /// As if a link were tapped, or the page went there by itself. Answers whether the view goes there.
    bool follow(const std::string& url, bool byPlayer = true);
    /// Ends the load under way, if there is one.
    void settle(const Web& web);
    const Lifetime& lifetime() const { return lifetime_; }

    void setAttached(bool attached) override { attached_ = attached; }
    void setViewPort(const Rect& rect) override { viewPort = rect; }
    void loadUrl(const std::string& url) override { begin(url, url, isWebAddress(url)); }
    void loadHtml(const std::string& html) override { begin(html, "about:blank", !html.empty()); }
    void stop() override { loading_ = false; }
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }

private:
    void begin(const std::string& source, const std::string& location, bool loadable);

    WebViewListener listener_;
    bool attached_ = false;
    bool loading_ = false;
    bool loadable_ = false;
    std::string location_;
    std::string title_;
    Lifetime lifetime_;
};

/// Web views whose pages come from a function at the next poll. Without one, every load fails.
class ScriptedWebViews final : public WebViews {
public:
    ScriptedWebView::Web web;
    bool stalled = false;                         ///< While set, no load ends.
    std::vector<Watched<ScriptedWebView>> views;  ///< In the order they were made.

    std::unique_ptr<WebView> create(WebViewListener listener) override;
    void poll() override;
};

}  // namespace fizzwick
