#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fizzwick {

/// Calls back after some wall time, between ticks, whatever the tick rate. It dies with its owner.
class Timer final {
public:
    /// Both replace whatever was pending.
    void once(std::int64_t delayMs, std::function<void()> callback);
    void every(std::int64_t periodMs, std::function<void()> callback);

    void stop() { pending_.reset(); }
    bool running() const { return pending_ != nullptr && !pending_->done; }

private:
    friend class TimerQueue;
    struct Pending {
        std::int64_t dueMs = 0;
        std::int64_t periodMs = 0;  ///< 0 for a one-shot.
        std::function<void()> callback;
        bool done = false;
    };

    void arm(std::int64_t delayMs, std::int64_t periodMs, std::function<void()> callback);

    std::shared_ptr<Pending> pending_;
};

/// The timers that are running.
class TimerQueue final {
public:
    void add(const std::shared_ptr<Timer::Pending>& timer) { timers_.emplace_back(timer); }
    /// Fires what is due, earliest first. A repeating timer fires once however late it is.
    void fire(std::int64_t nowMs);
    /// When the next timer is due; -1 if none runs.
    std::int64_t nextDueMs() const;

private:
    std::vector<std::weak_ptr<Timer::Pending>> timers_;
};

}  // namespace fizzwick
