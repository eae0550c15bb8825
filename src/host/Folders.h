#pragma once

#include <filesystem>

namespace fizzwick {

// The player's own places, by the XDG rules. They throw if not even a home folder is known.
std::filesystem::path defaultDataDir();
std::filesystem::path defaultSettingsFile();

}  // namespace fizzwick
