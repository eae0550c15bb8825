#include "ads/VideoRewardsPlus.h"

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/sound/SoundMaster.h"
#include "runtime/Runtime.h"

namespace fizzwick {

bool VideoRewardsPlus::playAd(std::function<void(bool)> onViewed) {
    if (main.shori.isPlayingVideo || !adManager.isVideoReady()) return false;

    main.soundMaster->chudanBGM();
    adManager.holdInterAdSwitches();
    main.shori.isPlayingVideo = true;

    // The reward and the close may come in either order, so neither depends on the other.
    adManager.admob.setVideoRewardSuccessListener([onViewed = std::move(onViewed)] {
        if (onViewed) onViewed(true);
    });
    adManager.admob.setVideoCloseListener([this] {
        finish();
        adManager.initReward();
    });
    calledActive = false;
    adManager.showReward();
    return true;
}

// While the app is suspended, `fukkiVideo` leaves the rest to its next resume.
void VideoRewardsPlus::finish() {
    main.shori.fukkiVideo = true;
    main.shori.isPlayingVideo = false;

    if (runtime().facts().isIos()) {
        if (!main.chudanFlg && !std::exchange(calledActive, true)) main.shori._active();
        return;
    }
    if (!main.chudanFlg) {
        main.shori.fukkiVideo = false;
        adManager.restoreInterAdSwitches();
    }
    adManager._adActiveAll();
}

}  // namespace fizzwick
