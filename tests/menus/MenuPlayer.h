#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "runtime/display/TextField.h"
#include "support/RunningGame.h"

namespace fizzwick {

/// A player in the menus: sees what the current scene shows, hears what plays, and has one finger.
class MenuPlayer final : public RunningGame {
public:
    /// Longer than any entrance, stamp and flip together.
    static constexpr int SETTLING_TICKS = 100;

    using RunningGame::RunningGame;
    using RunningGame::tap;

    StatusManager& stm = *main.stm;

    IFScene& scene() const { return *main.sceneController->targetScene(); }
    Clip& at(const std::string& path) const { return scene().child(path); }
    bool sees(const std::string& path) const { return at(path).isShown(); }
    std::string reads(const std::string& path) const { return scene().textField(path).text(); }
    void tap(const std::string& path) { rig.tap(touchBox(at(path)).center()); }
    /// How often a recording has begun, such as "ClickSound".
    int heard(const std::string& recording) const {
        return static_cast<int>(std::ranges::count(sounds_, recording));
    }

    static Rect touchBox(const Clip& clip) {
        return clip.hitArea ? clip.hitArea->globalBounds() : clip.globalBounds();
    }

    /// Stages cleared on earlier visits, their stamps and releases seen.
    void haveCleared(int count) {
        for (int stage = 0; stage < count; ++stage) {
            stm.saveStageClearData(stage);
            stm.saveStageClearAtTitleScene(stage);
            stm.checkStageNewRelease();
        }
        for (int stage = 0; stm.isStageRelease(stage); ++stage) stm.saveStageReleaseAtTitleScene(stage);
    }
    void haveWon(std::initializer_list<int> cards) {
        for (const int card : cards) stm.saveCollection(card);
    }

    void enterSelect() {
        open(SceneClass::Title);
        tap("start_btn");
    }
    void reachSelect() {
        enterSelect();
        tick(SETTLING_TICKS);
    }
    void reachCollection() {
        haveCleared(StatusManager::DATASCENE_RELEASE_STAGE_NUM);
        reachSelect();
        tapAndFollow("header_mc.data_btn");
    }
    /// A tap that changes the scene.
    void tapAndFollow(const std::string& path) {
        tap(path);
        awaitScene();
        tick(SETTLING_TICKS);
    }
    /// A tap, and time for a page to turn or a pop-up to open or close.
    void tapAndWait(const std::string& path) {
        tap(path);
        tick(24);
    }

private:
    std::vector<std::string> sounds_;
    Connection listening_ =
        rig.audio.started.connect([this](const std::string& symbol) { sounds_.push_back(symbol); });
};

inline HeadlessOptions on(Platform platform) {
    HeadlessOptions options;
    options.platform = platform;
    return options;
}

}  // namespace fizzwick
