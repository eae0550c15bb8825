#pragma once

#include <string>

namespace fizzwick {

/// Where install tracking would hook in on iOS. This game tracks nothing, so it never sends the player away.
class Nex8Tracking final {
public:
    Nex8Tracking(int /*appID*/, const std::string& /*domain*/) {}

    /// Set while tracking has the player in the browser, so that the return shows no ad.
    bool startSafari = false;
};

}  // namespace fizzwick
