#pragma once

#include <thread>

namespace fizzwick {

/// While it lives, SIGTERM, SIGINT and SIGHUP (its terminal closed) act like closing the window. SDL's own
/// handler would not wake a loop that is asleep when the signal reaches another thread.
class QuitOnSignal final {
public:
    QuitOnSignal();
    ~QuitOnSignal();
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    std::jthread relay_;
};

}  // namespace fizzwick
