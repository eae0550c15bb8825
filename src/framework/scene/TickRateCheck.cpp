/*
 * Counts ticks against the clock to decide whether a demanded rate was met.
 */
#include "framework/scene/TickRateCheck.h"

#include <cmath>

#include "runtime/Runtime.h"

namespace fizzwick {

void TickRateCheck::begin(Demand demand) {
    demand_ = demand;
    ticks_ = 0;
    sinceMs_ = runtime().ports.clock.elapsedMs();
}

bool TickRateCheck::passes(int ticksPerSecond) {
    // At 30 ticks a second, a share of 0.8 in 0.5 seconds means 12 of 15 ticks within 500 ms.
    if (ticks_ < std::trunc(ticksPerSecond * demand_.seconds) * demand_.share) return false;
    const std::int64_t takenMs = runtime().ports.clock.elapsedMs() - sinceMs_;
    if (static_cast<double>(takenMs) <= 1000 * demand_.seconds) return true;
    begin(demand_);
    return false;
}

}  // namespace fizzwick
