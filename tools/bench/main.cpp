// Times every stage over its clear walkthrough, on one thread, and prints the figures as JSON.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

#include "framework/Main.h"
#include "framework/scene/SceneController.h"
#include "game/GameScene.h"
#include "runtime/assets/Library.h"
#include "walk/Player.h"

using namespace fizzwick;

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int TICKS_PER_REPAINT = 7;  // Prime, so that it does not fall in step with any cycle.

class Stopwatch final {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

double rounded(double ms) {
    return std::round(ms * 100) / 100;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return rounded(samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))));
}

double timeMemcpy() {
    const Image from(WIDTH, HEIGHT);
    const Image to(WIDTH, HEIGHT);
    std::memset(from.data(), 1, from.bytes());
    std::vector<double> samples;
    Stopwatch watch;
    for (int i = 0; i < 31; ++i) {
        std::memcpy(to.data(), from.data(), to.bytes());
        samples.push_back(watch.lap());
    }
    return percentile(samples, 0.5);
}

// A frame is a tick with its drawing, from the first under the opening curtain to the outcome's pop-up.
// Loading is the tick that builds the scene from a library that has read nothing yet, with its first picture.
nlohmann::ordered_json timeStage(const walk::Play& play, bool verbose) {
    Library library(findAssets());
    walk::Player player(play, {.width = WIDTH, .height = HEIGHT, .library = &library});
    Headless& rig = player.game().rig;
    std::vector<double> frames;
    std::vector<double> repaints;
    double load = 0;

    Stopwatch watch;
    const auto begun = player.game().ticking.connect([&] { watch.lap(); });
    const auto ended = player.game().ticked.connect([&] {
        rig.draw();
        const double ms = watch.lap();
        // The tick that loads the stage is timed as its loading, and only that.
        if (load == 0 && walk::Game::main().sceneController->targetScene() != nullptr) {
            load = ms;
            return;
        }
        if (walk::Game::gameScene() == nullptr) return;
        frames.push_back(ms);
        if (verbose)
            std::cerr << frames.size() << ' ' << rounded(ms)
                      << (walk::Game::play().isPopUpActive() ? " pop-up\n" : "\n");
        if (frames.size() % TICKS_PER_REPAINT != 0) return;
        rig.renderer().invalidate();
        rig.draw();
        repaints.push_back(watch.lap());
    });
    player.run();
    return {{"median_ms", percentile(frames, 0.5)},
            {"p99_ms", percentile(frames, 0.99)},
            {"repaint_ms", percentile(repaints, 0.5)},
            {"load_ms", rounded(load)}};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Times Fizzwick's stages at 1080x1920.");
    std::set<int> only;
    std::filesystem::path folder = WALKTHROUGHS;
    bool verbose = false;
    app.add_option("stages", only, "Only these class numbers");
    app.add_option("--walkthroughs", folder, "Where the walkthroughs are");
    app.add_flag("--frames", verbose, "List every frame's time on the error output");
    CLI11_PARSE(app, argc, argv);

    try {
        nlohmann::ordered_json report{{"memcpy_ms", timeMemcpy()}};
        for (const auto& [stage, plays] : walk::readStagePlays(folder)) {
            const auto clearing =
                std::ranges::find_if(plays, [](const auto& play) { return play.endsWith("expect clear"); });
            if (clearing == plays.end() || (!only.empty() && !only.contains(stage))) continue;
            report["stages"][std::to_string(stage)] = timeStage(*clearing, verbose);
        }
        std::cout << report.dump(2) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
