#pragma once

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "host/Listening.h"
#include "host/VirtualScreen.h"
#include "host/web/RemoteWebViews.h"

namespace fizzwick {

/// A server on the loopback interface, and a screen for the real web views.
class RealWeb : public testing::Test {
protected:
    RealWeb() {
        setenv("no_proxy", "*", 1);
        setenv("DISPLAY", screen.display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        std::signal(SIGPIPE, SIG_IGN);
    }

    /// Anything else is a 404 with a page of its own.
    void serve(const std::string& path, const std::string& body, const std::string& type = "text/html") {
        const std::scoped_lock lock(mutex_);
        pages_[path] = {body, type};
    }
    bool wasAsked(const std::string& target) {
        const std::scoped_lock lock(mutex_);
        return asked_.contains(target);
    }
    std::string url(const std::string& path) const { return "http://" + listening_.host + path; }

    /// Delivers the ports' events, in real time, while the game's clock stands still.
    static bool comesTrue(const std::function<bool()>& condition) {
        return eventually([&] {
            runtime().poll();
            return condition();
        });
    }

    VirtualScreen screen;

private:
    httplib::Server& routed() {
        server_.set_keep_alive_max_count(1);
        return server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            asked_.insert(request.target);
            response.set_header("Cache-Control", "max-age=600");
            const auto page = pages_.find(request.path);
            if (page != pages_.end()) return response.set_content(page->second.first, page->second.second);
            response.status = 404;
            response.set_content("<title>Oops</title>", "text/html");
        });
    }

    std::mutex mutex_;
    std::map<std::string, std::pair<std::string, std::string>> pages_;
    std::set<std::string> asked_;
    httplib::Server server_;
    Listening listening_{routed()};
};

}  // namespace fizzwick
