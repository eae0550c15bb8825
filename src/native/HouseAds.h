#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "native/BannerStrip.h"
#include "native/Phone.h"
#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// The ad extension's native side, with no network behind it. A reward video is always to be had: one of our
/// cartoons. The banner and the interstitials fill only if the settings switch house ads on.
class HouseAds final : public Extension {
public:
    explicit HouseAds(Phone& phone) : phone_(phone) {}

    NativeValue call(std::string_view name, const NativeArguments& arguments) override;

private:
    void report(int what);
    void loadVideo();
    void showVideo();
    void loadInterstitial(const std::string& unit);
    void showInterstitial(const std::string& unit);
    void loadBanner();
    void showBanner(bool shown);
    void present(std::string_view symbol, const Params& params, std::function<void(bool watched)> onEnd);

    Phone& phone_;
    bool videoReady_ = false;
    std::size_t videosShown_ = 0;
    std::set<std::string> readyInterstitials_;
    bool bannerReady_ = false;
    Watched<BannerStrip> strip_;
};

}  // namespace fizzwick
