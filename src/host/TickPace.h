#pragma once

namespace fizzwick {

/// When ticks fall due on the real clock. Small delays are made up; after a stall or a suspension the pace
/// starts again from then, instead of racing through the ticks it missed.
class TickPace {
public:
    /// Whether a tick at `rate` a second is due at `nowMs`; if so, it counts as taken.
    bool take(double nowMs, int rate) {
        if (nowMs < nextMs_) return false;
        const double period = 1000.0 / rate;
        nextMs_ = (nowMs - nextMs_ > period ? nowMs : nextMs_) + period;
        return true;
    }
    double nextMs() const { return nextMs_; }

private:
    double nextMs_ = 0;
};

}  // namespace fizzwick
