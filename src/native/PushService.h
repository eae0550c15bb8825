#pragma once

#include "native/Phone.h"
#include "runtime/ports/RemoteNotifications.h"

namespace fizzwick {

/// A push service whose token is the one in the settings. Without one, permission counts as refused.
class PushService final : public RemoteNotifications {
public:
    explicit PushService(Phone& phone) : phone_(phone) {}

    bool supported() const override;
    void subscribe() override;

private:
    Phone& phone_;
};

}  // namespace fizzwick
