#pragma once

#include <stdexcept>
#include <string>

namespace fizzwick {

/// A place in a text file. Lines count from 1; 0 stands for the file as a whole.
struct SourcePlace {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in an asset, a settings file or a walkthrough, worded as "file:line: cause".
class SourceError final : public std::runtime_error {
public:
    SourceError(const SourcePlace& place, const std::string& cause)
        : std::runtime_error(place.text() + ": " + cause) {}
};

}  // namespace fizzwick
