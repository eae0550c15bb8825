/*
 * Reads two clocks in whole milliseconds: a steady one from the object's construction, and the
 * calendar's.
 */
#pragma once

#include <chrono>

#include "runtime/ports/Clock.h"

namespace fizzwick {

/// Real time.
class SystemClock final : public Clock {
public:
    // Setting the computer's clock does not shift this, unlike `unixMs`.
    std::int64_t elapsedMs() const override { return inMs(std::chrono::steady_clock::now() - start_); }
    std::int64_t unixMs() const override { return inMs(std::chrono::system_clock::now().time_since_epoch()); }

private:
    static std::int64_t inMs(std::chrono::nanoseconds span) {
        // The cast truncates toward zero: 1,999,999 ns gives 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace fizzwick
