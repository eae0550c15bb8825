#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/SourceError.h"

namespace fizzwick::walk {

/// One line of a walkthrough.
struct Step {
    SourcePlace place;
    std::vector<std::string> words;

    const std::string& verb() const { return words.front(); }
    std::string text() const;
    /// These throw if the word is missing, or no number.
    const std::string& word(std::size_t index) const;
    int number(std::size_t index) const;
};

struct Play {
    SourcePlace place;
    std::string title;
    std::vector<Step> steps;
};

/// Throws `SourceError` if the file cannot be read or a step stands outside a play.
std::vector<Play> readPlays(const std::filesystem::path& file);

}  // namespace fizzwick::walk
