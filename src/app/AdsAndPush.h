#pragma once

#include <optional>

#include "framework/OutsideServices.h"
#include "services/Nex8Tracking.h"
#include "services/RvPushIOS.h"

namespace fizzwick {

class Main;

/// Answers the framework's calls with the ad manager, push registration and the install-tracking hook.
class AdsAndPush final : public OutsideServices {
public:
    explicit AdsAndPush(Main& main);

    void pauseWebAds() override;
    void resumeWebAds() override;
    bool houseAdShows() const override;
    bool appWallShows() const override;
    bool interstitialShows() const override;
    void raiseInterstitial() override;
    void offerResumeInterstitial() override;
    void setInterstitialDisplays(bool onResume, bool whenIdle) override;
    void endTrackingVisit() override;
    void adoptAdvertisingId() override;
    bool registerForPush() override;

private:
    Main& main_;
    std::optional<Nex8Tracking> tracking_;  ///< On iOS, until the install is registered.
    std::optional<RvPushIOS> push_;
};

}  // namespace fizzwick
