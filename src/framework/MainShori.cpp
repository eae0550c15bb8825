/*
 * Works out how much of the stage the screen shows, then moves the application between running and
 * suspended. _chudan stops ads, sound, scene and ticks and saves what is pending; _active starts
 * them again. Main's chudanFlg and fps carry the state from one to the other.
 */
#include "framework/MainShori.h"

#include <algorithm>
#include <utility>

#include "framework/Main.h"
#include "framework/OutsideServices.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundMaster.h"
#include "framework/storage/MySqlLite.h"
#include "runtime/Runtime.h"

namespace fizzwick {

void MainShori::_constract() {
    main_.fps = runtime().tickRate();
    runtime().ports.device.setKeepAwake(true);

    // The whole stage always shows, so a screen of another shape adds to its width or to its height.
    const DeviceFacts& facts = runtime().facts();
    if (!facts.isWindows()) {
        // Say the stage is 400 by 600 and the screen 1200 by 1200: the width becomes 1200 * 600 /
        // 1200 = 600 and the height stays 600, so stdX is (400 - 600) / 2 = -100.
        main_.displayWidth =
            std::max(Main::stageWidth, facts.screenWidth * Main::stageHeight / facts.screenHeight);
        main_.displaynHeight =
            std::max(Main::stageHeight, facts.screenHeight * Main::stageWidth / facts.screenWidth);
    }
    main_.stdX = std::max(Main::STDX_MAX, (Main::stageWidth - main_.displayWidth) / 2);
    main_.stdY = std::max(Main::STDY_MAX, (Main::stageHeight - main_.displaynHeight) / 2);
}

void MainShori::_chudan() {
    if (main_.chudanFlg) return;
    runtime().ports.device.setKeepAwake(false);
    main_.outside->pauseWebAds();
    main_.soundMaster->chudanBGM();
    main_.soundMaster->chudanSEAll();
    main_.sceneController->_chudan();
    saveForLeaving();

    main_.chudanFlg = true;
    // The rate must be read before it is set to 0, or _active would restore 0 and no tick would
    // follow.
    main_.fps = runtime().tickRate();
    runtime().setTickRate(0);
    main_.detachLoop();
}

void MainShori::_active() {
    main_.chudanFlg = false;
    runtime().ports.device.setKeepAwake(true);
    runtime().setTickRate(main_.fps);
    main_.attachLoop();
    // Ticks are running again by now, but sound, scene and ads wait for a later call, made once
    // the video is over.
    if (runtime().facts().isIos() && isPlayingVideo) return;

    main_.soundMaster->rePlayBGM();
    main_.soundMaster->rePlaySEAll();
    main_.sceneController->_active();

    const bool backFromPushPrompt = std::exchange(main_.sceneController->pushCnt, 0) > 0;
    if (!backFromPushPrompt) resumeAds();
}

void MainShori::_exit() {
    saveForLeaving();
    runtime().quit(0);
}

void MainShori::resumeAds() {
    OutsideServices& outside = *main_.outside;
    if (!outside.houseAdShows() && !outside.appWallShows() && !outside.interstitialShows())
        outside.resumeWebAds();
    if (!outside.houseAdShows()) outside.offerResumeInterstitial();
    // Comes after the offer, which still has to know whether tracking sent the player away.
    outside.endTrackingVisit();
    if (std::exchange(fukkiVideo, false)) outside.setInterstitialDisplays(chudanFukkiOn, houchiOn);
}

// There may never be another tick, so nothing is left waiting for one.
void MainShori::saveForLeaving() {
    main_.savePending();
    main_.so->data["lastAppData"] = static_cast<unsigned>(runtime().ports.clock.unixMs() / 1000);
    main_.so->flush();
}

}  // namespace fizzwick
