/*
 * Reads walkthrough texts into plays and steps, and answers questions about them. `parsePlays`
 * splits each line into words and files it under the latest title, and keeps its place so that
 * later errors can point to it. It stores no step without words, which is what makes `verb` valid
 * on everything it returns.
 */
#include "walk/Script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Files.h"

namespace fizzwick::walk {

// Joins with single spaces, so spacing and remarks in the source do not matter to `endsWith`.
std::string Step::text() const {
    std::string line;
    for (const std::string& each : words) line += (line.empty() ? "" : " ") + each;
    return line;
}

const std::string& Step::word(std::size_t index) const {
    if (index >= words.size()) throw std::runtime_error("a word is missing");
    return words[index];
}

int Step::number(std::size_t index) const {
    const std::string& digits = word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number has to fill the whole word: "12a" stops early and is refused, as are a leading
    // plus and a value too large for an `int`. A minus is accepted.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::runtime_error("'" + digits + "' is not a number");
    return value;
}

std::vector<Play> readPlays(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw SourceError({file.string()}, "cannot be read");
    return parsePlays(*text, file.string());
}

std::vector<Play> parsePlays(const std::string& text, const std::string& source) {
    std::vector<Play> plays;
    std::istringstream lines(text);
    SourcePlace place{source};
    for (std::string line; std::getline(lines, line);) {
        ++place.line;
        // Without a '#', `find` gives `npos` and the whole line is kept.
        std::istringstream content(line.substr(0, line.find('#')));
        Step step{place, {std::istream_iterator<std::string>(content), {}}};
        if (step.words.empty()) continue;
        // The mark must stand as a word of its own; the words after it become the title.
        if (step.verb() == "==") {
            step.words.erase(step.words.begin());
            plays.push_back({place, step.text(), {}});
        } else if (plays.empty()) {
            throw SourceError(place, "a play begins with '== title'");
        } else {
            plays.back().steps.push_back(std::move(step));
        }
    }
    return plays;
}

int Play::stage() const {
    const auto line = std::ranges::find(steps, "stage", &Step::verb);
    return line == steps.end() ? -1 : line->number(1);
}

bool Play::checksSomething() const {
    return std::ranges::any_of(
        steps, [](const Step& step) { return step.verb() == "expect" || step.verb() == "await"; });
}

std::map<int, std::vector<Play>> readStagePlays(const std::filesystem::path& folder) {
    std::map<int, std::vector<Play>> plays;
    // A directory is listed in no particular order. The set sorts the paths, so plays of one class
    // come in the same order each time and `clearingPlay` picks the same one.
    for (const auto& file :
         std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
        if (!file.filename().string().starts_with("stage")) continue;
        for (Play& play : readPlays(file)) plays[play.stage()].push_back(std::move(play));
    }
    return plays;
}

// Only the beginning of the last step is compared, so "expect clear 1 2" counts as well. The
// result points into `plays` and is good only while that vector stays as it is.
const Play* clearingPlay(const std::vector<Play>& plays) {
    const auto clearing =
        std::ranges::find_if(plays, [](const Play& play) { return play.endsWith("expect clear"); });
    return clearing == plays.end() ? nullptr : &*clearing;
}

}  // namespace fizzwick::walk
