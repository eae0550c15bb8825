#pragma once

#include <string>

#include "runtime/core/Signal.h"

namespace fizzwick {

/// The system's push service. Its events come between ticks, never during a call.
class RemoteNotifications {
public:
    virtual ~RemoteNotifications() = default;

    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> notified;
    Signal<const std::string&> statusChanged;

    /// Whether the system has any style of notification.
    virtual bool supported() const = 0;
    /// Asks the player's permission; the token follows if it is given.
    virtual void subscribe() = 0;
};

}  // namespace fizzwick
