#pragma once

#include <string>

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "framework/sound/SoundMaster.h"
#include "support/LoggingScene.h"
#include "support/RunningGame.h"
#include "support/ScriptedExtensions.h"

namespace fizzwick {

/// A base of the rig, so that it outlives the game.
struct SceneLog {
    LoggingScene::Log sceneLog;
};

/// The game in an empty scene with its music playing, on a web where every page loads.
class AdsRig : public SceneLog, public RunningGame {
public:
    static constexpr int SECOND = Main::DEFALT_FPS;

    /// Options with a content server and an ad script.
    static HeadlessOptions online(Platform platform = Platform::Desktop, Extensions* extensions = nullptr) {
        HeadlessOptions options{.platform = platform, .extensions = extensions};
        options.settings.contentServer = "http://content.test";
        options.settings.adScript = {
            .url = "http://ads.test/ad.js", .rectangleUnit = "rect-unit", .interstitialUnit = "full-unit"};
        return options;
    }

    explicit AdsRig(const HeadlessOptions& options = online()) : RunningGame(options) {
        rig.webViews.web = [](const std::string&) { return "An ad"; };
        LoggingScene::replaceScenes(*main.sceneController, sceneLog);
        open(SceneClass::Game);
        main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    }

    AdManager& ads = *main.adManager;
    InterAdMC& interstitial = *ads.interAdMC;
    Ad& rectangle = *main.ad_rectan600;

    // The views, in the order the game makes them.
    ScriptedWebView& houseView = *rig.webViews.views.at(0);
    ScriptedWebView& wallView = *rig.webViews.views.at(1);
    ScriptedWebView& firstSlotView = *rig.webViews.views.at(2);
    ScriptedWebView& secondSlotView = *rig.webViews.views.at(3);
    ScriptedWebView& rectangleView = *rig.webViews.views.at(4);

    bool musicPlays() const { return rig.audio.isPlaying("Main1Sound"); }
    bool switchesOn() const { return interstitial.getChudanFukkiOn() && interstitial.getHouchiOn(); }

    /// As an outcome pop-up does. The first page to load ends review mode.
    void showRectangle() {
        rectangle._set_position_old({20, 200, 600, 500});
        rectangle._start();
        tick();
    }
    void allowPages(const std::string& list) {
        rig.http.server = [list](const std::string&) { return HttpReply{200, list}; };
        ads.adNG.check_start();
        tick();
    }
};

}  // namespace fizzwick
