#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace fizzwick {

/// The part that a phone's system plays for the native sides: it runs their work between the game's ticks,
/// and keeps the app active exactly while it is in the foreground with nothing over it.
class Phone final {
public:
    /// Runs the task at the next `poll`, after those posted before it.
    void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }
    void poll();
    bool busy() const { return !tasks_.empty(); }

    bool inForeground() const { return foreground_; }
    void setForeground(bool foreground);
    /// Something of the system's, such as a full-screen ad, comes over the app or leaves it.
    void cover();
    void uncover();

private:
    void tellApp();

    std::vector<std::function<void()>> tasks_;
    bool foreground_ = true;
    int covers_ = 0;
    bool appActive_ = true;
};

}  // namespace fizzwick
