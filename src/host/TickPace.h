#pragma once

#include <algorithm>

namespace fizzwick {

/// When ticks fall due on the real clock. Ticks that a slow paint or a busy machine held up are owed, up to
/// `MAX_OWED_MS` of them, so the game keeps its time however long a frame takes to paint; after a stall the
/// rest is forgiven rather than raced through, and so is all the time that the game spent at rest.
class TickPace {
public:
    static constexpr double MAX_OWED_MS = 500;

    /// Whether a tick at `rate` a second is due at `nowMs`; if so, it counts as taken.
    bool take(double nowMs, int rate) {
        if (resting_) {
            nextMs_ = nowMs;
            resting_ = false;
        }
        if (!due(nowMs)) return false;
        nextMs_ = std::max(nextMs_, nowMs - MAX_OWED_MS) + 1000.0 / rate;
        return true;
    }
    bool due(double nowMs) const { return resting_ || nowMs >= nextMs_; }
    double nextMs() const { return nextMs_; }
    /// No ticks run until the next is taken, and none are owed for the time until then.
    void rest() { resting_ = true; }

private:
    double nextMs_ = 0;
    bool resting_ = true;
};

}  // namespace fizzwick
