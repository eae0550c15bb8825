#pragma once

namespace fizzwick {

/// When ticks fall due on the real clock. Ticks that a slow paint or a busy machine held up are made up, so
/// the game keeps its time however long a frame takes to paint; after a stall or a suspension of more than
/// `STALL_MS`, the pace starts again from then, instead of racing through the ticks it missed.
class TickPace {
public:
    static constexpr double STALL_MS = 250;

    /// Whether a tick at `rate` a second is due at `nowMs`; if so, it counts as taken.
    bool take(double nowMs, int rate) {
        if (nowMs < nextMs_) return false;
        const double period = 1000.0 / rate;
        nextMs_ = (nowMs - nextMs_ > STALL_MS ? nowMs : nextMs_) + period;
        return true;
    }
    double nextMs() const { return nextMs_; }

private:
    double nextMs_ = 0;
};

}  // namespace fizzwick
