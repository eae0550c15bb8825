#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "game/GameScene.h"
#include "game/popups/GamePopUps.h"
#include "runtime/display/Shape.h"
#include "support/LoggingScene.h"
#include "support/RunningGame.h"

namespace fizzwick {

/// A blue stage, two and a half screens wide, that only notes what the scene does to it.
class TinyStage final : public IFQuarnStage {
public:
    static constexpr Rect AREA{-740, -100, 1800, 1160};
    static constexpr Color BLUE = 0x2060C0;

    TinyStage(Main& /*main*/, GameScene& /*scene*/) { add<Shape>(AREA, BLUE); }

    int ticks = 0;
    bool acceptsItems = false;
    std::vector<std::string> heard;

    void _start() override {}
    void play_loop() override { ++ticks; }
    void _remove() override { heard.emplace_back("remove"); }
    void registItem(Item& /*item*/) override {}
    bool useItem(int itemNo, int x, int y) override {
        heard.push_back("use " + std::to_string(itemNo) + " at " + std::to_string(x) + "," +
                        std::to_string(y));
        return acceptsItems;
    }
    Rect getDisplayArea() const override { return AREA; }
    void ctrl_right() override { heard.emplace_back("right"); }
    void ctrl_left() override { heard.emplace_back("left"); }
    void ctrl_up() override { heard.emplace_back("up"); }
    void ctrl_down() override { heard.emplace_back("down"); }
    void ctrl_ok() override { heard.emplace_back("ok"); }
    void ctrl_cancel() override { heard.emplace_back("cancel"); }
};

/// The whole game, with a tiny stage in the place of every real one and an empty title scene.
class Play final : public RunningGame {
public:
    explicit Play(const HeadlessOptions& options = {}) : RunningGame(options) {
        LoggingScene::replaceScenes(*main.sceneController, otherScenes_);
        StageRegistry stages;
        for (int classNo = 0; classNo < main.pro->STAGE_NUM(); ++classNo) {
            stages.add<TinyStage>(stageClassName(classNo));
        }
        installGameScene(main, stages);
    }

    /// Runs to the moment when the scene has been started.
    GameScene& enter(int stageNo = 0) {
        main.stm->setSelectStageNo(stageNo);
        main.sceneController->toScene(SceneClass::Game);
        tickUntil([&] { return main.sceneController->is_start(); });
        return scene();
    }
    /// Runs on until the title has gone and the player is free.
    GameScene& begin(int stageNo = 0) {
        main.stm->setHowToPlayFlg(true);
        enter(stageNo);
        tickUntil([&] { return scene().stageStartFlg(); });
        return scene();
    }

    GameScene& scene() const { return dynamic_cast<GameScene&>(*main.sceneController->targetScene()); }
    TinyStage& stage() const { return dynamic_cast<TinyStage&>(scene().stage()); }
    const GamePopUps& pops() const { return scene().popUpList(); }
    bool isLeaving() const { return !main.sceneController->is_start(); }

    // Paths lead from the scene.
    bool shows(const std::string& path) const { return scene().child(path).isShown(); }
    Point middleOf(const std::string& path) const { return scene().child(path).globalBounds().center(); }
    void tapOn(const std::string& path) { rig.tap(middleOf(path)); }
    void await(const std::string& path) {
        tickUntil([&] { return shows(path); });
    }
    void awaitOpen(const PopUp& popUp) {
        tickUntil([&] { return popUp.isOpened(); });
    }
    int ticksUntil(const std::function<bool()>& condition) {
        const auto before = rig.runtime.tickCount();
        tickUntil(condition);
        return static_cast<int>(rig.runtime.tickCount() - before);
    }

private:
    static inline LoggingScene::Log otherScenes_;  ///< Nobody reads it, but it must outlive the game.
};

}  // namespace fizzwick
