#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace fizzwick {

/// The text with its ASCII capitals made small, for words that are read in any case.
inline std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

}  // namespace fizzwick
