#include <cstdlib>

#include "headless/Headless.h"
#include "runtime/assets/Library.h"
#include "runtime/draw/Lettering.h"

namespace fizzwick {

namespace {

/// The folder `name` of the installed game's data beside the running program, else `built`.
std::filesystem::path installedOr(const char* name, const std::filesystem::path& built) {
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    auto installed = prefix / FIZZWICK_DATADIR / "games" / "fizzwick" / name;
    return std::filesystem::is_directory(installed, error) ? installed : built;
}

}  // namespace

std::filesystem::path findAssets() {
    // Set to nothing, as `FIZZWICK_ASSETS= command` does, it is not set at all.
    if (const char* given = std::getenv("FIZZWICK_ASSETS"); given != nullptr && *given != '\0') return given;
    return installedOr("assets", FIZZWICK_SOURCE_ASSETS);
}

GameFonts::GameFonts() {
    static const bool added = (addFonts(installedOr("fonts", FIZZWICK_BUILT_FONTS)), true);
    static_cast<void>(added);
}

Library& gameLibrary() {
    static Library library(findAssets());
    return library;
}

}  // namespace fizzwick
