#pragma once

#include <functional>

namespace fizzwick {

class AdManager;
class Main;

/// Plays a reward video on request, with the music and the web interstitial held back, and puts the app back
/// in order when it closes.
class VideoRewardsPlus final {
public:
    VideoRewardsPlus(Main& main, AdManager& adManager) : main(main), adManager(adManager) {}
    VideoRewardsPlus(const VideoRewardsPlus&) = delete;
    VideoRewardsPlus& operator=(const VideoRewardsPlus&) = delete;

    /// Tells of a video network of its own, and it has none: the videos are the ad manager's.
    bool create() const { return false; }

    /// True if the video is being shown. `onViewed` hears true if the reward is earned, and nothing
    /// otherwise. That may be after its owner has gone: wrap it in the owner's `guard`.
    bool playAd(std::function<void(bool)> onViewed);

private:
    void finish();

    Main& main;
    AdManager& adManager;
    bool calledActive = false;  ///< The app has been resumed for the current video.
};

}  // namespace fizzwick
