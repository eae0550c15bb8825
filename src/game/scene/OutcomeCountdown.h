#pragma once

namespace fizzwick {

/// The second and a half between an outcome and its pop-up, in which the ending sinks in. It runs once.
class OutcomeCountdown final {
public:
    static constexpr int DISP_CNT_MAX = 36;

    /// False if it was started before.
    bool start() {
        const bool first = !started_;
        started_ = true;
        return first;
    }
    bool started() const { return started_; }
    /// True on the one tick on which the pop-up is due.
    bool step() { return started_ && dispCnt <= DISP_CNT_MAX && dispCnt++ == DISP_CNT_MAX; }

private:
    bool started_ = false;
    int dispCnt = 0;
};

}  // namespace fizzwick
