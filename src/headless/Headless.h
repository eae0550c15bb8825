#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "headless/HeadlessPorts.h"
#include "headless/ScriptedWebViews.h"
#include "headless/SilentAudio.h"
#include "native/NativeSides.h"
#include "runtime/Runtime.h"
#include "runtime/draw/Renderer.h"

namespace fizzwick {

/// A folder that is deleted with its contents when this goes.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Where the game's assets are: $FIZZWICK_ASSETS, else beside the installed program, else in the source tree.
std::filesystem::path findAssets();
/// The library of those assets, shared by all who run in this process.
Library& gameLibrary();

/// Makes the game's own fonts, cut from its words at build time, known to all text in this process. Whatever
/// draws the game holds one, before anything that may lay out text.
struct GameFonts {
    GameFonts();
};

struct HeadlessOptions {
    int width = 640;
    int height = 960;
    Platform platform = Platform::Desktop;
    std::uint64_t seed = 1;
    Settings settings;
    std::filesystem::path dataDir;     ///< Empty for a fresh one that goes with the rig.
    Library* library = nullptr;        ///< Null for the game's own.
    Audio* audio = nullptr;            ///< Null for the silent one.
    Http* http = nullptr;              ///< Null for the scripted one.
    WebViews* webViews = nullptr;      ///< Null for the scripted ones.
    Extensions* extensions = nullptr;  ///< Null for the game's own native sides.
};

/// A runtime without a window, on a virtual clock, for tools and tests. The same seed gives the same run.
class Headless final {
public:
    explicit Headless(const HeadlessOptions& options = {});

    /// Lets that many 24ths of a second pass: timers and port events, then a tick unless the rate is 0.
    void tick(int count = 1);
    void tap(Point position);
    /// Brings the frame up to date.
    const Image& draw();
    Renderer& renderer();

private:
    GameFonts fonts_;
    ScreenShare screen_;
    std::optional<TempDir> freshDataDir_;  // Before the runtime, which writes there until it is gone.

public:
    VirtualClock clock;
    SilentAudio audio;
    ScriptedHttp http;
    ScriptedWebViews webViews;
    NativeSides native;
    HeadlessDevice device;
    Runtime runtime;

private:
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace fizzwick
