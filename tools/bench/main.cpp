// Times every stage over its clear walkthrough, on one thread, and prints the figures as JSON.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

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

/// One play's times, in milliseconds.
struct Times {
    std::vector<double> frames;
    std::vector<double> repaints;
    double load = 0;
};

// Each time at its least over several plays of the same walkthrough, which are the same frames: what the host
// took from a play now and then is gone.
Times fastest(const std::vector<Times>& plays) {
    const auto keepLeast = [](std::vector<double>& into, const std::vector<double>& from) {
        into.resize(std::min(into.size(), from.size()));
        for (std::size_t i = 0; i < into.size(); ++i) into[i] = std::min(into[i], from[i]);
    };
    Times best = plays.front();
    for (const Times& play : plays) {
        keepLeast(best.frames, play.frames);
        keepLeast(best.repaints, play.repaints);
        best.load = std::min(best.load, play.load);
    }
    return best;
}

// A frame is a tick with its drawing, from the first under the opening curtain to the outcome's pop-up.
// Loading is the tick that builds the scene from a library that has read nothing yet, with its first picture.
Times timeStage(const walk::Play& play, bool verbose) {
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
    return {frames, repaints, load};
}

nlohmann::ordered_json report(const Times& times) {
    return {{"median_ms", percentile(times.frames, 0.5)},
            {"p99_ms", percentile(times.frames, 0.99)},
            {"repaint_ms", percentile(times.repaints, 0.5)},
            {"load_ms", rounded(times.load)}};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Times Fizzwick's stages at 1080x1920.");
    std::set<int> only;
    std::filesystem::path folder = WALKTHROUGHS;
    bool verbose = false;
    int runs = 1;
    app.add_option("stages", only, "Only these class numbers");
    app.add_option("--runs", runs, "Plays of each stage, each frame timed at its fastest")
        ->check(CLI::Range(1, 20));
    app.add_option("--walkthroughs", folder, "Where the walkthroughs are");
    app.add_flag("--frames", verbose, "List every frame's time on the error output");
    CLI11_PARSE(app, argc, argv);

    try {
        nlohmann::ordered_json figures{{"memcpy_ms", timeMemcpy()}};
        const auto stagePlays = walk::readStagePlays(folder);
        // A stage asked for that cannot be timed would otherwise leave a report that looks complete.
        std::set<int> timeable;
        for (const auto& [stage, plays] : stagePlays) {
            if (walk::clearingPlay(plays) != nullptr) timeable.insert(stage);
        }
        if (timeable.empty())
            throw std::runtime_error(folder.string() + " holds no play that clears a stage");
        for (const int stage : only) {
            if (!timeable.contains(stage))
                throw std::runtime_error("no play in " + folder.string() + " clears stage " +
                                         std::to_string(stage));
        }
        for (const auto& [stage, plays] : stagePlays) {
            if (!timeable.contains(stage) || (!only.empty() && !only.contains(stage))) continue;
            std::vector<Times> timed;
            timed.reserve(static_cast<std::size_t>(runs));
            for (int run = 0; run < runs; ++run)
                timed.push_back(timeStage(*walk::clearingPlay(plays), verbose));
            figures["stages"][std::to_string(stage)] = report(fastest(timed));
        }
        std::cout << figures.dump(2) << '\n' << std::flush;
        if (!std::cout) throw std::runtime_error("the figures could not be written");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
