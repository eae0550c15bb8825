#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "headless/Headless.h"
#include "host/CurlHttp.h"
#include "host/DesktopDevice.h"
#include "host/Options.h"
#include "host/QuitOnSignal.h"
#include "host/Speakers.h"
#include "host/SystemClock.h"
#include "host/TickPace.h"
#include "host/Window.h"
#include "host/WindowEvents.h"
#include "host/web/RemoteWebViews.h"
#include "native/NativeSides.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/core/DataLock.h"

namespace fizzwick {

/// A runtime in a window, on the real clock, sound and network.
class Host final {
public:
    /// Throws for bad settings, a data folder that is taken, or no display, in that order and before the
    /// runtime exists.
    explicit Host(const Options& options);

    /// Plays whatever is on the stage until it quits, and answers its exit code.
    int run();

private:
    void showIcon();
    bool tickIfDue();
    bool caughtUp();
    double now() const;
    bool portsBusy() const;
    /// How long nothing needs doing; for ever if there is no value.
    std::optional<int> idleMs() const;

    GameFonts fonts_;
    const Settings settings_;
    const std::filesystem::path dataDir_;
    DataLock lock_;
    std::future<Library&> indexing_;  ///< The assets are indexed while the window opens.
    Window window_;
    QuitOnSignal quitOnSignal_;
    Library& library_;
    SystemClock clock_;
    Speakers speakers_;
    CurlHttp http_;
    DesktopDevice device_;
    RemoteWebViews webViews_{window_.view().toWindow.a};
    NativeSides native_;
    Runtime runtime_;
    WindowEvents events_{window_, runtime_, native_.phone};
    TickPace pace_;
    int undrawnTicks_ = 0;
};

}  // namespace fizzwick
