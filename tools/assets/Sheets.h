#pragma once

#include <filesystem>

namespace fizzwick {

/// Writes contact sheets of the cast, the items, the effects, the cards, the stages and the screens.
void writeSheets(const std::filesystem::path& folder);

}  // namespace fizzwick
