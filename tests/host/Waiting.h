#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace fizzwick {

/// Whether the condition comes true in real time, with patience enough for a busy machine.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace fizzwick
