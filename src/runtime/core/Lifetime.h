#pragma once

#include <memory>
#include <utility>

namespace fizzwick {

/// A member that lets others find out whether its owner still exists.
class Lifetime final {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> watch() const { return token_; }

    /// Wraps a callback that is handed to something longer-lived: once the owner is gone it does nothing.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

/// A pointer that turns null when its target, which has a `lifetime()`, is destroyed.
template <class T>
class Watched final {
public:
    Watched() = default;
    Watched(T* target) : target_(target) {
        if (target != nullptr) alive_ = target->lifetime().watch();
    }

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace fizzwick
