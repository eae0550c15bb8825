#pragma once

namespace fizzwick {

/// All that the framework needs of the ads, push and tracking, which stand above it. src/app implements it.
class OutsideServices {
public:
    virtual ~OutsideServices() = default;

    virtual void pauseWebAds() = 0;
    virtual void resumeWebAds() = 0;
    virtual bool houseAdShows() const = 0;
    virtual bool appWallShows() const = 0;

    virtual bool interstitialShows() const = 0;
    virtual void raiseInterstitial() = 0;
    /// Shows the web interstitial if its resume display is on, unless install tracking sent the player away.
    virtual void offerResumeInterstitial() = 0;
    virtual void setInterstitialDisplays(bool onResume, bool whenIdle) = 0;

    /// The player is back from wherever install tracking may have sent them.
    virtual void endTrackingVisit() = 0;
    virtual void adoptAdvertisingId() = 0;
    /// Subscribes to push messages, and keeps the house ad from opening over the permission prompt. True if
    /// the platform was asked, so that its prompt is to come.
    virtual bool registerForPush() = 0;
};

}  // namespace fizzwick
