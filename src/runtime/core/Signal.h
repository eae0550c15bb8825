#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fizzwick {

/// Keeps a listener attached or a request alive. Dropping or overwriting it lets go, so a callback cannot
/// outlive the object that holds its connection.
class [[nodiscard]] Connection final {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> held) : held_(std::move(held)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void disconnect() { held_.reset(); }
    explicit operator bool() const { return held_ != nullptr; }

private:
    std::shared_ptr<void> held_;
};

/// An event that calls its listeners in the order they were attached. Listeners may come and go while it is
/// being emitted: a new one waits for the next time, a removed one is not called.
template <class... Args>
class Signal final {
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.emplace_back(held);
        return Connection(std::move(held));
    }

    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& weak : snapshot) {
            if (const auto listener = weak.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace fizzwick
