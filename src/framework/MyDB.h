#pragma once

#include <string>

#include "runtime/core/Signal.h"

namespace fizzwick {

class MySqlLite;

/// Registers this installation with the content server.
class MyDB final {
public:
    static constexpr int SYSTEM_IOS = 1;
    static constexpr int SYSTEM_OTHER = 2;

    /// Sets `install` in the store once the server has accepted. A failure is silent: the next start retries.
    void _install(const std::string& server, const std::string& prefix, MySqlLite& store, int systemCode);

private:
    Connection request_;
};

}  // namespace fizzwick
