#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

    /// The class number in its `stage` line; -1 without one.
    int stage() const;
    /// Whether a step can fail it for what the game does: an `expect`, or an `await` that times out.
    bool checksSomething() const;
    bool endsWith(std::string_view words) const {
        return !steps.empty() && steps.back().text().starts_with(words);
    }
};

/// Throws `SourceError` if the file cannot be read or a step stands outside a play.
std::vector<Play> readPlays(const std::filesystem::path& file);
/// The same from a text, which messages call `source`.
std::vector<Play> parsePlays(const std::string& text, const std::string& source);
/// The plays of a folder's `stage*.walk` files, by class number.
std::map<int, std::vector<Play>> readStagePlays(const std::filesystem::path& folder);
/// The first of a stage's plays that ends in a clear, or null: the one that stands for the stage where one
/// play will do.
const Play* clearingPlay(const std::vector<Play>& plays);

}  // namespace fizzwick::walk
