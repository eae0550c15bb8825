#pragma once

#include <functional>
#include <stdexcept>

#include "app/Start.h"
#include "framework/scene/Loading.h"
#include "framework/scene/SceneController.h"
#include "headless/Headless.h"

namespace fizzwick {

/// The whole game without a window, its data loaded and no scene showing yet. Tests that use it link `app`.
/// To restart the game, give two of these in turn the same `dataDir`.
class RunningGame {
public:
    explicit RunningGame(const HeadlessOptions& options = {}) : rig(options) {}

    Headless rig;
    Main& main = startGameWithoutSplash();

    void tick(int count = 1) { rig.tick(count); }
    /// Throws if it does not come about.
    void tickUntil(const std::function<bool()>& condition, int limit = 1500) {
        for (int ticks = 0; !condition(); ++ticks) {
            if (ticks == limit) throw std::runtime_error("waited in vain");
            tick();
        }
    }
    /// A real touch in the middle of the object, which reaches whatever lies on top there.
    void tap(const DisplayObject& object) { rig.tap(object.globalBounds().center()); }

    /// Runs the scene change that is under way until the curtain has gone.
    template <class Scene = IFScene>
    Scene& awaitScene() {
        const SceneController& scenes = *main.sceneController;
        tickUntil([&] { return scenes.is_start() && scenes.loading().parent() == nullptr; });
        return dynamic_cast<Scene&>(*scenes.targetScene());
    }
    template <class Scene = IFScene>
    Scene& open(SceneClass sceneClass) {
        main.sceneController->toScene(sceneClass);
        return awaitScene<Scene>();
    }
};

}  // namespace fizzwick
