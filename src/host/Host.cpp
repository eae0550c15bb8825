#include "host/Host.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <random>

#include "headless/Headless.h"
#include "host/Folders.h"
#include "host/SettingsFile.h"

namespace fizzwick {
namespace {

// How often ports at work are polled at least: the ticks, at their usual rate, already come more often, and a
// sound's completion comes early enough to wait for one.
constexpr double PORT_POLL_MS = 42;
constexpr int MOST_TICKS_UNDRAWN = 12;  // Half a second.

/// Only a file that was asked for has to exist.
Settings settingsFor(const Options& options) {
    if (!options.settingsFile.empty()) return readSettings(options.settingsFile);
    const auto usual = defaultSettingsFile();
    std::error_code ignored;
    return std::filesystem::exists(usual, ignored) ? readSettings(usual) : Settings();
}

}  // namespace

Host::Host(const Options& options)
    : settings_(settingsFor(options)),
      dataDir_(options.dataDir.empty() ? defaultDataDir() : std::filesystem::absolute(options.dataDir)),
      lock_(dataDir_),
      indexing_(std::async(std::launch::async, gameLibrary)),
      window_(options.size, settings_),
      library_(indexing_.get()),
      speakers_(clock_, library_.root() / "sounds"),
      device_(window_.facts(options.platform), settings_.debugOutput),
      runtime_({clock_, speakers_, http_, device_, webViews_, native_, native_.push}, library_,
               {.dataDir = dataDir_, .settings = settings_, .seed = std::random_device()()}) {
    // The game shows a player its own page when a save fails; whoever started it from a terminal learns why.
    if (access(dataDir_.c_str(), W_OK) != 0) {
        std::cerr << "fizzwick: cannot write in the data folder " << dataDir_.string() << ": "
                  << std::strerror(errno) << '\n';
    }
}

int Host::run() {
    const Connection faults = runtime_.faulted.connect(
        [](const std::string& fault) { std::cerr << "fizzwick: " << fault << '\n'; });
    window_.present(runtime_.stage());
    showIcon();

    while (true) {
        if (runtime_.tickRate() == 0) {
            pace_.rest();
            if (!speakers_.busy()) speakers_.rest();
        }
        events_.wait(idleMs());
        // The window leaves the screen at once, before the save is flushed as everything closes.
        if (const auto code = runtime_.exitCode()) {
            window_.hide();
            return *code;
        }
        runtime_.poll();
        device_.reapOpeners();
        if (runtime_.tickRate() == 0 || (tickIfDue() && caughtUp())) window_.present(runtime_.stage());
    }
}

void Host::showIcon() {
    constexpr int SIDE = 128;
    const Image icon(SIDE, SIDE);
    library_.drawing(library_.require("shell/app-icon", {}, {library_.root().string()}))
        ->paint(icon.context().get());
    window_.setIcon(icon);
}

bool Host::tickIfDue() {
    if (!pace_.take(now(), runtime_.tickRate())) return false;
    runtime_.tick();
    return true;
}

// While ticks run they set the pace of drawing, however fast the mouse reports. Ticks that a slow paint held
// up are made up one a turn, each after the input and timers before it, and drawn once caught up; on a
// machine too slow even for its ticks, still every few.
bool Host::caughtUp() {
    if (pace_.due(now()) && ++undrawnTicks_ < MOST_TICKS_UNDRAWN) return false;
    undrawnTicks_ = 0;
    return true;
}

double Host::now() const {
    return static_cast<double>(clock_.elapsedMs());
}

bool Host::portsBusy() const {
    return speakers_.busy() || http_.busy() || native_.phone.busy();
}

std::optional<int> Host::idleMs() const {
    if (runtime_.exitCode()) return 0;
    const double now = this->now();
    double wake = HUGE_VAL;
    if (runtime_.tickRate() > 0) wake = pace_.due(now) ? now : pace_.nextMs();
    if (const auto due = runtime_.timers.nextDueMs(); due >= 0)
        wake = std::min(wake, static_cast<double>(due));
    if (portsBusy()) wake = std::min(wake, now + PORT_POLL_MS);
    if (std::isinf(wake)) return std::nullopt;
    return static_cast<int>(std::ceil(std::max(wake - now, 0.0)));
}

}  // namespace fizzwick
