/*
 * Schedules callbacks on the runtime's clock. Arming makes a fresh pending record that the timer
 * owns and the queue watches weakly, so stopping or re-arming drops the old one unfired. `fire`
 * walks a copy of the queue, because a callback may arm further timers.
 */
#include "runtime/Timer.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace fizzwick {

void Timer::once(std::int64_t delayMs, std::function<void()> callback) {
    arm(delayMs, 0, std::move(callback));
}

void Timer::every(std::int64_t periodMs, std::function<void()> callback) {
    arm(periodMs, std::max<std::int64_t>(periodMs, 1), std::move(callback));
}

void Timer::arm(std::int64_t delayMs, std::int64_t periodMs, std::function<void()> callback) {
    pending_ = std::make_shared<Pending>(
        Pending{runtime().ports.clock.elapsedMs() + delayMs, periodMs, std::move(callback)});
    runtime().timers.add(pending_);
}

void TimerQueue::fire(std::int64_t nowMs) {
    std::erase_if(timers_, [](const auto& weak) { return weak.expired() || weak.lock()->done; });
    auto snapshot = timers_;
    std::ranges::stable_sort(snapshot, {}, [](const auto& weak) { return weak.lock()->dueMs; });
    for (const auto& weak : snapshot) {
        const auto timer = weak.lock();
        if (!timer || timer->dueMs > nowMs) continue;
        if (timer->periodMs == 0) {
            // Marked before the callback, which may ask `running` or arm the timer again.
            timer->done = true;
        } else {
            // Skips missed periods but keeps the beat: due 100, period 50, now 230 gives 250.
            timer->dueMs += ((nowMs - timer->dueMs) / timer->periodMs + 1) * timer->periodMs;
        }
        timer->callback();
    }
}

std::int64_t TimerQueue::nextDueMs() const {
    std::int64_t next = -1;
    for (const auto& weak : timers_) {
        const auto timer = weak.lock();
        if (timer && !timer->done && (next < 0 || timer->dueMs < next)) next = timer->dueMs;
    }
    return next;
}

}  // namespace fizzwick
