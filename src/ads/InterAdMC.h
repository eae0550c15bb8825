#pragma once

#include <optional>
#include <string>

#include "ads/BaseInterAdMC.h"

namespace fizzwick {

/// The web interstitial in this game's art: a welcome on frame 1, a nap after idle time on frame 2.
class InterAdMC final : public BaseInterAdMC {
public:
    InterAdMC(Main& main, AdManager& adManager, std::string url, std::optional<std::string> html);

private:
    void onDisplay(bool idle) override { gotoAndStop(idle ? 2 : 1); }
};

}  // namespace fizzwick
