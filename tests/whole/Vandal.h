#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/core/Random.h"

namespace fizzwick {

/// Texts that are apt to upset whatever reads a number, a list or a name.
inline constexpr std::array ODD_TEXTS{
    "",    "-1",  "31",    "2147483647", "4294967295",   "-2147483648",  "1e308",
    "nan", "0.5", "true",  "1\n1\n1\n",  "7\t-1\t\n\n9", "\xff\xfe\xc0", "\r\n\r\n",
    "%s",  "'\"", "[{&a:", "*a",         "<b>&#;"};

/// Damages bytes as a failing disk, a careless editor or a hostile server might. The same seed does the same
/// damage.
class Vandal final {
public:
    explicit Vandal(std::uint64_t seed) : chance_(seed) {}

    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(chance_.next() * static_cast<double>(count));
    }
    template <class List>
    const auto& oneOf(const List& list) {
        return list[below(list.size())];
    }

    std::string damaged(std::string bytes) {
        for (std::size_t blows = 1 + below(3); blows > 0; --blows) strike(bytes);
        return bytes;
    }

private:
    void strike(std::string& bytes) {
        if (bytes.empty()) return;
        // Most of a database is padding, where a blow would change nothing.
        std::size_t at = below(bytes.size());
        for (int tries = 0; tries < 100 && bytes[at] == 0; ++tries) at = below(bytes.size());

        const std::string odd = oneOf(ODD_TEXTS);
        switch (below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, below(40)); break;
            case 2: bytes.insert(at, odd); break;
            case 3: bytes.replace(at, odd.size(), odd); break;
            default: bytes[at] = static_cast<char>(below(256));
        }
    }

    Random chance_;
};

}  // namespace fizzwick
