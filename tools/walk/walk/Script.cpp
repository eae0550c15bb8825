#include "walk/Script.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Files.h"

namespace fizzwick::walk {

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
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::runtime_error("'" + digits + "' is not a number");
    return value;
}

std::vector<Play> readPlays(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw SourceError({file.string()}, "cannot be read");

    std::vector<Play> plays;
    std::istringstream lines(*text);
    SourcePlace place{file.string()};
    for (std::string line; std::getline(lines, line);) {
        ++place.line;
        std::istringstream content(line.substr(0, line.find('#')));
        Step step{place, {std::istream_iterator<std::string>(content), {}}};
        if (step.words.empty()) continue;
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

}  // namespace fizzwick::walk
