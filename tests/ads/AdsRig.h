#pragma once

#include <gmock/gmock.h>

#include <array>
#include <map>

#include "ads/AdManager.h"
#include "framework/sound/SoundMaster.h"
#include "support/LoggingScene.h"
#include "support/RunningGame.h"

namespace fizzwick {

using Lines = std::vector<std::string>;

/// A native side that notes its calls, answers them from a table, and reports only when the test says so.
class ScriptedExtension final : public Extension {
public:
    Lines calls;                                 ///< The name, then each text argument, with spaces between.
    std::map<std::string, NativeValue> answers;  ///< By the same line.

    NativeValue call(std::string_view name, const NativeArguments& arguments) override {
        std::string line(name);
        for (const NativeValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
        }
        calls.push_back(line);
        return answers[line];
    }
    void report(int what) { status.emit({"", "{\"what\": " + std::to_string(what) + "}"}); }
    /// The calls since the last time.
    Lines takeCalls() { return std::exchange(calls, {}); }
};

class ScriptedExtensions : public Extensions {
public:
    ScriptedExtension network;
    ScriptedExtension analytics;
    ScriptedExtension share;

    Extension& open(ExtensionId id) override {
        return *std::array{&network, &analytics, &share}.at(static_cast<std::size_t>(id));
    }
    void poll() override {}
};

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
