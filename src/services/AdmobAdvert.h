#pragma once

#include <string>
#include <utility>

#include "runtime/ports/ExtensionProtocol.h"
#include "services/StatusListeners.h"

namespace fizzwick {

/// The bridge to the ad extension. The calls keep no state, so anyone may make them; the listeners are in the
/// one instance, which the ad manager holds.
class AdmobAdvert final : private AdmobPrivateConst {
public:
    using Listener = StatusListeners::Listener;

    /// Whether there is any ad to offer. Without one, the game-over pop-up and the collection offer no hint,
    /// nor does the menu on Android.
    static bool hasAd();

    static void startVideoWithUnitId(const std::string& unitId);
    static void loadVideoWithUnitId(const std::string& unitId);
    static bool isReadyVideo();
    static void showVideo();

    static void startInterstitialWithUnitId(const std::string& unitId);
    /// Sends nothing: starting a unit loads it.
    static void loadInterstitial() {}
    static bool isReadyInterstitialWithUnitId(const std::string& unitId);
    static void showInterstitialWithUnitId(const std::string& unitId);

    static void startBannerWithUnitId(const std::string& unitId);
    static void setBannerAlignWithOffset(int alignment, double x, double y);
    static void showBannerWithUnitId(const std::string& unitId);
    static void hideBannerWithUnitId(const std::string& unitId);
    static bool isReadyBannerWithUnitId(const std::string& unitId);
    static void removeBannerWithUnitId(const std::string& unitId);

    void setInterstitialCloseListener(Listener f) { slots_.set(AdmobInterstitialClose, std::move(f)); }
    void setInterstitialShowListener(Listener f) { slots_.set(AdmobInterstitialShow, std::move(f)); }
    void setInterstitialShowFailListener(Listener f) { slots_.set(AdmobInterstitialShowFail, std::move(f)); }
    void setInterstitialDidLoadListener(Listener f) { slots_.set(AdmobInterstitialDidLoad, std::move(f)); }
    void setInterstitialLoadFailListener(Listener f) { slots_.set(AdmobInterstitialLoadFail, std::move(f)); }
    void setInterstitialClickListener(Listener f) { slots_.set(AdmobInterstitialClick, std::move(f)); }
    void setVideoCloseListener(Listener f) { slots_.set(AdmobVideoClose, std::move(f)); }
    void setVideoClickListener(Listener f) { slots_.set(AdmobVideoCilck, std::move(f)); }
    void setVideoShowListener(Listener f) { slots_.set(AdmobVideoShow, std::move(f)); }
    void setVideoDidLoadListener(Listener f) { slots_.set(AdmobVideoDidLoad, std::move(f)); }
    void setVideoLoadFailListener(Listener f) { slots_.set(AdmobVideoLoadFail, std::move(f)); }
    void setVideoRewardSuccessListener(Listener f) { slots_.set(AdmobVideoRewardSuccess, std::move(f)); }
    void setVideoRewardFailListener(Listener f) { slots_.set(AdmobVideoRewardFail, std::move(f)); }
    void setBannerDidShowListener(Listener f) { slots_.set(AdmobBannerDidShow, std::move(f)); }
    void setBannerCloseListener(Listener f) { slots_.set(AdmobBannerClose, std::move(f)); }
    void setBannerDidLoadListener(Listener f) { slots_.set(AdmobBannerDidLoad, std::move(f)); }
    void setBannerLoadFailListener(Listener f) { slots_.set(AdmobBannerLoadFail, std::move(f)); }

private:
    StatusListeners slots_{ExtensionId::Ads};
};

}  // namespace fizzwick
