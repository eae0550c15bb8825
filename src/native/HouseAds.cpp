/*
 * Serves the ad extension's calls with clips of its own instead of a network. Loading marks a
 * video, an interstitial unit or the banner as ready, and showing checks that mark. A video or
 * interstitial uses its mark up, while the banner keeps it until it is removed. Outcomes go back
 * as status events posted to the phone, so the caller hears of them at a later poll and not inside
 * its call.
 */
#include "native/HouseAds.h"

#include <array>

#include "native/Calls.h"
#include "native/FullScreenAd.h"
#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"

namespace fizzwick {
namespace {

using Call = AdmobFunctions;
using Status = AdmobPrivateConst;

/// Shown in turn, since a stage's three hints take three videos.
constexpr std::array CARTOONS{"ads/cartoon-pie", "ads/cartoon-soda", "ads/cartoon-tub"};

}  // namespace

NativeValue HouseAds::call(std::string_view name, const NativeArguments& arguments) {
    if (name == Call::HAS_AD) return true;
    if (name == Call::ADMOB_VIDEO_ISREADY) return videoReady_;
    // Interstitials are ready unit by unit, so loading one does not make another ready.
    if (name == Call::ADMOB_INTERSTITIAL_ISREADY) return readyInterstitials_.contains(argument(arguments, 0));
    if (name == Call::ADMOB_BANNER_ISREADY) return bannerReady_;
    // Our videos need no setting up, and an interstitial loads when it is started.
    if (name == Call::ADMOB_VIDEO_START || name == Call::ADMOB_INTERSTITIAL_LOAD) return {};

    if (name == Call::ADMOB_VIDEO_LOAD) {
        loadVideo();
    } else if (name == Call::ADMOB_VIDEO_SHOW) {
        showVideo();
    } else if (name == Call::ADMOB_INTERSTITIAL_START) {
        loadInterstitial(argument(arguments, 0));
    } else if (name == Call::ADMOB_INTERSTITIAL_SHOW) {
        showInterstitial(argument(arguments, 0));
    } else if (name == Call::ADMOB_BANNER_START) {
        loadBanner();
    } else if (name == Call::ADMOB_BANNER_SETALIGN) {
        // Without a strip the alignment is dropped, not kept for a later one.
        if (strip_)
            strip_->align(static_cast<int>(argument<double>(arguments, 0)), argument<double>(arguments, 1));
    } else if (name == Call::ADMOB_BANNER_SHOW || name == Call::ADMOB_BANNER_HIDE) {
        showBanner(name == Call::ADMOB_BANNER_SHOW);
    } else if (name == Call::ADMOB_BANNER_REMOVE) {
        // Hiding comes first, because showBanner does nothing once the banner is not ready.
        showBanner(false);
        bannerReady_ = false;
    } else {
        refuseCall(name);
    }
    return {};
}

void HouseAds::report(int what) {
    phone_.post([this, what] { status.emit(statusEvent(what)); });
}

void HouseAds::loadVideo() {
    videoReady_ = true;
    report(Status::AdmobVideoDidLoad);
}

void HouseAds::showVideo() {
    // Taking the flag here makes each load good for one show. A show without a load is ignored and
    // reports nothing.
    if (!std::exchange(videoReady_, false)) return;
    // The count picks cartoons 0, 1, 2 and then 0 again.
    present("ads/reward-video", {{"film", CARTOONS.at(videosShown_++ % CARTOONS.size())}},
            [this](bool watched) {
                // The result is posted before the close, so it is known by the time the close
                // arrives.
                report(watched ? Status::AdmobVideoRewardSuccess : Status::AdmobVideoRewardFail);
                report(Status::AdmobVideoClose);
            });
    // By now present has posted the cover, which therefore takes effect before this status
    // arrives.
    report(Status::AdmobVideoShow);
}

void HouseAds::loadInterstitial(const std::string& unit) {
    if (!runtime().settings.houseAds) return report(Status::AdmobInterstitialLoadFail);
    readyInterstitials_.insert(unit);
    report(Status::AdmobInterstitialDidLoad);
}

void HouseAds::showInterstitial(const std::string& unit) {
    // Unlike a video, a unit that is not loaded reports a failure.
    if (readyInterstitials_.erase(unit) == 0) return report(Status::AdmobInterstitialShowFail);
    present("ads/interstitial", {}, [this](bool) { report(Status::AdmobInterstitialClose); });
    report(Status::AdmobInterstitialShow);
}

void HouseAds::loadBanner() {
    if (!runtime().settings.houseAds) return report(Status::AdmobBannerLoadFail);
    if (!strip_) strip_ = &runtime().stage().add<BannerStrip>();
    bannerReady_ = true;
    report(Status::AdmobBannerDidLoad);
}

void HouseAds::showBanner(bool shown) {
    if (!bannerReady_ || !strip_) return;
    strip_->showBanner(shown);
    report(shown ? Status::AdmobBannerDidShow : Status::AdmobBannerClose);
}

// The ad is there at once, so that no second tap reaches the game; the app hears of it between ticks.
void HouseAds::present(std::string_view symbol, const Params& params, std::function<void(bool)> onEnd) {
    runtime().stage().add<FullScreenAd>(symbol, params, phone_,
                                        [this, onEnd = std::move(onEnd)](bool watched) {
                                            // Posted ahead of what onEnd reports, so the cover is
                                            // lifted before the app hears the result.
                                            phone_.post([this] { phone_.uncover(); });
                                            onEnd(watched);
                                        });
    phone_.post([this] { phone_.cover(); });
}

}  // namespace fizzwick
