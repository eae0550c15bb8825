#pragma once

#include <cstdint>
#include <string>

#include "host/web/WebPane.h"
#include "runtime/ports/WebViews.h"

namespace fizzwick {

class RemoteWebViews;

/// The game's end of one view in the web-view program.
class RemoteWebView final : public WebView {
public:
    RemoteWebView(RemoteWebViews& owner, int id, WebViewListener listener);
    ~RemoteWebView() override;
    RemoteWebView(const RemoteWebView&) = delete;
    RemoteWebView& operator=(const RemoteWebView&) = delete;

    void setAttached(bool attached) override;
    void setViewPort(const Rect& viewPort) override;
    void loadUrl(const std::string& url) override { load(web::Verb::LoadUrl, url, isWebAddress(url)); }
    void loadHtml(const std::string& html) override { load(web::Verb::LoadHtml, html, !html.empty()); }
    void stop() override;
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }

    const Lifetime& lifetime() const { return lifetime_; }
    void handle(const web::Message& message);
    void showFrame(PicturePtr frame);
    /// Fails a load that has had its time, or that could never begin.
    void checkDeadline(std::int64_t nowMs);
    /// The program has gone, and the page with it.
    void losePage();

private:
    enum class State { Empty, Loading, Loaded };

    void load(web::Verb verb, const std::string& source, bool loadable);
    void fail();
    void place();
    void sendPlace();

    RemoteWebViews& owner_;
    const int id_;
    const WebViewListener listener_;
    State state_ = State::Empty;
    int loadNumber_ = 0;  ///< Tells the events of the current load from those of an abandoned one.
    std::int64_t deadlineMs_ = 0;
    std::string location_;
    std::string title_;

    bool attached_ = false;
    Rect viewPort_;
    Watched<WebPane> pane_;  ///< On the stage only while the view is in sight.
    PicturePtr frame_;
    Lifetime lifetime_;
};

}  // namespace fizzwick
