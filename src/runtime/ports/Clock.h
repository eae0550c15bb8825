#pragma once

#include <cstdint>

namespace fizzwick {

/// Time, real or virtual.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the program started; never goes back.
    virtual std::int64_t elapsedMs() const = 0;
    virtual std::int64_t unixMs() const = 0;
    std::int64_t unixSeconds() const { return unixMs() / 1000; }
};

}  // namespace fizzwick
