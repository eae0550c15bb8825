#include <cstdlib>

#include "headless/Headless.h"
#include "runtime/assets/Library.h"
#include "runtime/draw/Lettering.h"

namespace fizzwick {

std::filesystem::path findAssets() {
    if (const char* given = std::getenv("FIZZWICK_ASSETS")) return given;
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    auto installed = prefix / FIZZWICK_DATADIR / "fizzwick" / "assets";
    if (std::filesystem::is_directory(installed, error)) return installed;
    return FIZZWICK_SOURCE_ASSETS;
}

GameFonts::GameFonts() {
    static const bool added = [] {
        std::error_code error;
        const auto prefix =
            std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
        const auto installed = prefix / FIZZWICK_DATADIR / "fizzwick" / "fonts";
        addFonts(std::filesystem::is_directory(installed, error) ? installed : FIZZWICK_BUILT_FONTS);
        return true;
    }();
    static_cast<void>(added);
}

Library& gameLibrary() {
    static Library library(findAssets());
    return library;
}

}  // namespace fizzwick
