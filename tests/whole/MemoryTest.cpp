#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/CurlHttp.h"
#include "host/Speakers.h"
#include "host/SystemClock.h"
#include "host/VirtualScreen.h"
#include "host/Window.h"
#include "support/Environment.h"
#include "walk/Player.h"
#include "whole/Playthrough.h"

namespace fizzwick::walk {
namespace {

constexpr double MB = 1e6;

/// A figure of this process from /proc, such as "VmHWM", in bytes.
double memoryFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) return 1024.0 * std::stod(line.substr(name.size() + 1));
    }
    throw std::runtime_error("no " + name + " in /proc/self/status");
}

/// Starts the process's peak over from what it holds now, so that a test run after others in one process
/// measures itself only. Where the kernel does not allow it, the peak stays that of the process's whole life.
void restartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// With the program's own window, sound and network, on a screen and a sound device that nobody sees or hears,
// and a window that shows every tick.
TEST(WholeGame, StaysUnder120MBWithItsWindowSoundAndNetworkAt640x960) {
    restartPeak();
    const VirtualScreen screen;
    const Environment display("DISPLAY", screen.display());
    const Environment silence("SDL_AUDIODRIVER", "dummy");
    // As in the program, the window comes first: the sound opens in the background once it is there.
    Window window(WindowSize{640, 960}, Settings{});
    const SystemClock clock;
    Speakers speakers(clock, findAssets() / "sounds");
    CurlHttp http;
    Playthrough game({.audio = &speakers, .http = &http});
    const Connection presenting =
        game.game().ticked.connect([&] { window.present(game.game().rig.runtime.stage()); });

    game.playAll();
    const double peak = memoryFigure("VmHWM");
    std::cout << "The playthrough peaked at " << peak / MB << " MB.\n";
    EXPECT_LT(peak, 120 * MB);
}

// Each retry lets go of the scene and all that it made, so the game is no larger after many than after a few.
TEST(Retries, TwoHundredLeaveTheGameNoLarger) {
    // Once a second of play, which keeps the renderer's pictures and bitmaps coming and going too. The frames
    // drawn fall at other moments of each retry, and the peak is highest when one falls where the renderer
    // holds the most at once: it may rise by a megabyte or two until a hundred retries have met most such
    // moments.
    constexpr int DRAWN_EVERY = 24;
    constexpr int SETTLED_AFTER = 100;
    constexpr int MEASURED = 200;
    restartPeak();
    const std::vector<Play> plays = parsePlays(R"(== a stage lost and tried again
stage 1
tap kasa_red
drag KASA_RED sh
expect gameover 0
tap gameoverPop.retry_btn
expect scene GameScene
)",
                                               "retries");
    const Play& lost = plays.front();
    Player player(lost, {});
    // Paced by the clock, the renderer makes bitmaps ahead and stands some in as the host's load allows, and
    // so fills its bounded cache differently from run to run. Unpaced, each retry draws the same.
    player.game().rig.renderer().setRasterBudget(std::numeric_limits<double>::infinity());
    int ticks = 0;
    const Connection drawing = player.game().ticked.connect([&] {
        if (++ticks % DRAWN_EVERY == 0) player.game().rig.draw();
    });
    player.run();
    const std::vector<Step> again(lost.steps.begin() + 1, lost.steps.end());
    double settled = 0;
    for (int retry = 2; retry <= SETTLED_AFTER + MEASURED; ++retry) {
        player.run(again);
        if (retry == SETTLED_AFTER) settled = memoryFigure("VmHWM");
    }
    const double growth = memoryFigure("VmHWM") - settled;
    std::cout << "The last " << MEASURED << " retries grew the peak by " << growth / MB << " MB.\n";
    EXPECT_LT(growth, 2 * MB);
}

}  // namespace
}  // namespace fizzwick::walk
