#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Signal.h"

namespace fizzwick {

/// Subscribes to remote notifications and gives the device's token to the push server. Keep it alive: the
/// token comes only after the player has answered the system's prompt.
class RvPushIOS final {
public:
    RvPushIOS(std::string appId, std::string clientId, std::string domain);
    RvPushIOS(const RvPushIOS&) = delete;
    RvPushIOS& operator=(const RvPushIOS&) = delete;

    /// Subscribes, at most once a minute. True if the platform was asked, and so will show its prompt.
    bool _regist();

    /// "production" or "development", or nothing if the app descriptor names neither.
    static std::optional<std::string> environmentOf(std::string descriptor);

private:
    void sendToken(const std::string& token);

    const std::string app_id;
    const std::string client_id;
    const std::string domain;
    std::string apn_div;       ///< Empty if unknown.
    std::int64_t regDate = 0;  ///< Unix seconds of the last subscription.
    Connection token_;
    Connection notified_;
    Connection status_;
    Connection request_;
};

}  // namespace fizzwick
