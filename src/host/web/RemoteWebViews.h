#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/web/RemoteWebView.h"
#include "host/web/WebProcess.h"

namespace fizzwick {

/// Web views that run in a program of their own, which is started at the first load: the engine is too heavy
/// to carry at every start, and an ad page must not be able to stall the game. If the program is missing,
/// dies or hangs, the loads fail, and the next one tries again.
class RemoteWebViews final : public WebViews {
public:
    /// `zoom` is the number of window pixels to one stage pixel.
    explicit RemoteWebViews(double zoom, std::filesystem::path program = besideThisProgram());

    static std::filesystem::path besideThisProgram();

    std::unique_ptr<WebView> create(WebViewListener listener) override;
    void poll() override;

    // For its views.
    void start();
    /// Does nothing while the program is not running.
    void send(const web::Header& header, const std::string& text = {});

private:
    void dispatch(const web::Message& message);

    const double zoom_;
    const std::filesystem::path program_;
    std::unique_ptr<WebProcess> process_;
    std::int64_t lastHeardMs_ = 0;
    std::map<int, Watched<RemoteWebView>> views_;
    int nextId_ = 1;
};

}  // namespace fizzwick
