#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/ports/Device.h"

namespace fizzwick {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// At half the stage's size the game's smallest words can still be read and its buttons hit, so its window
/// is never asked smaller, nor let shrink below it.
constexpr WindowSize SMALLEST_WINDOW{320, 480};

/// What the command line asks for. Whatever it leaves out is empty.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::optional<WindowSize> size;
    Platform platform = Platform::Desktop;
    std::string answer;  ///< The help or the version, to be printed in place of playing.
};

/// Throws if an option is unknown or its value cannot be used.
Options parseOptions(int argc, const char* const* argv);

}  // namespace fizzwick
