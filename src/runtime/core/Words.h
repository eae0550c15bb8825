#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace fizzwick {

/// The text with its ASCII capitals made small, for words that are read in any case.
inline std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// Whether `word` is one of `words`, which spaces part; an empty word is none of them.
inline bool listed(std::string_view words, std::string_view word) {
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        if (end > at && words.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

/// Words that spaces part, looked up at once, for a long list asked about in a hot path.
class WordSet final {
public:
    explicit WordSet(std::string_view words) {
        for (std::size_t at = 0; at < words.size();) {
            const std::size_t end = std::min(words.find(' ', at), words.size());
            if (end > at) words_.insert(words.substr(at, end - at));
            at = end + 1;
        }
    }
    bool holds(std::string_view word) const { return words_.contains(word); }

private:
    std::unordered_set<std::string_view> words_;
};

}  // namespace fizzwick
