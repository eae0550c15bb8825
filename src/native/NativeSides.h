#pragma once

#include "native/Analytics.h"
#include "native/HouseAds.h"
#include "native/Phone.h"
#include "native/PushService.h"
#include "native/Sharing.h"

namespace fizzwick {

/// Everything that native code would do on a phone, for the window and for runs without one. It may be built
/// before the runtime. The host reports the window's comings and goings to `phone`, which tells the app.
class NativeSides final : public Extensions {
public:
    Phone phone;
    PushService push{phone};

    Extension& open(ExtensionId id) override {
        if (id == ExtensionId::Ads) return ads_;
        if (id == ExtensionId::Analytics) return analytics_;
        return sharing_;
    }
    void poll() override { phone.poll(); }

private:
    HouseAds ads_{phone};
    Analytics analytics_{phone};
    Sharing sharing_;
};

}  // namespace fizzwick
