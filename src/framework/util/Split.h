#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fizzwick {

/// The pieces between separators, empty ones included: always one more than there are separators.
inline std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace fizzwick
