/*
 * Queues work for the next poll, and turns foreground and cover changes into activation calls to
 * the runtime.
 */
#include "native/Phone.h"

#include <utility>

#include "runtime/Runtime.h"

namespace fizzwick {

void Phone::poll() {
    // The list is swapped out first, so a task posted by a running one waits for the next poll.
    for (const auto& task : std::exchange(tasks_, {})) task();
}

void Phone::setForeground(bool foreground) {
    foreground_ = foreground;
    tellApp();
}

void Phone::cover() {
    ++covers_;
    tellApp();
}

void Phone::uncover() {
    --covers_;
    tellApp();
}

void Phone::tellApp() {
    const bool active = foreground_ && covers_ == 0;
    // Only a change goes through: a second cover over the first tells the app nothing.
    if (std::exchange(appActive_, active) == active) return;
    active ? runtime().activate() : runtime().deactivate();
}

}  // namespace fizzwick
