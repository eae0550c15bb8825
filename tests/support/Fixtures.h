#pragma once

#include <filesystem>
#include <string_view>

namespace fizzwick {

/// A file kept with the tests, found wherever they are run from.
inline std::filesystem::path testFile(std::string_view relative) {
    return std::filesystem::path(FIZZWICK_TESTS_DIR) / relative;
}

}  // namespace fizzwick
