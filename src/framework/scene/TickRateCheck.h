#pragma once

#include <cstdint>

namespace fizzwick {

/// Finds out whether ticks arrive fast enough to play.
class TickRateCheck final {
public:
    /// `share` of the ticks that are due in `seconds` must arrive within that time.
    struct Demand {
        double share = 0;
        double seconds = 0;
    };

    void begin(Demand demand);
    void countTick() { ++ticks_; }
    /// When enough ticks have come but too slowly, the count starts again.
    bool passes(int ticksPerSecond);

private:
    Demand demand_;
    int ticks_ = 0;
    std::int64_t sinceMs_ = 0;
};

}  // namespace fizzwick
