#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/scene/IFScene.h"
#include "framework/scene/TickRateCheck.h"

namespace fizzwick {

class Loading;
class Main;

/// Changes scenes behind the curtain, keeps up to two of them waiting, and starts a new one only once ticks
/// arrive at a playable rate again.
class SceneController final {
public:
    using Factory = std::function<std::shared_ptr<IFScene>()>;

    explicit SceneController(Main& main);

    int pushCnt = 0;  ///< Resumes to come that are only the return from the push-permission prompt.

    void registScence(SceneClass sceneClass, Factory factory);
    template <class Scene>
    void registScence(SceneClass sceneClass) {
        registScence(sceneClass, [] { return std::make_shared<Scene>(); });
    }

    // How many of the expected ticks must arrive, within how long, before a new scene starts.
    void set_fps_ok_per(int percent = 80) { usual_.share = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { usual_.seconds = seconds; }
    void onetime_set_fps_ok_per(int percent = 80) { onetime_.share = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetime_.seconds = seconds; }

    /// Replaces the current scene and discards the waiting ones.
    void toScene(SceneClass sceneClass);
    /// Puts the current scene on standby under a new one. Throws if two are waiting already.
    void addScene(SceneClass sceneClass);
    /// Goes back to the waiting scene; nothing happens without one.
    void toTaikiFukki();

    IFScene* getTaikiScene() const { return waiting_.empty() ? nullptr : waiting_.back().get(); }
    /// During a change, the incoming scene: null until it has been built.
    IFScene* targetScene() const { return target_.get(); }
    /// The current scene has been started, and no change is under way.
    bool is_start() const { return started_; }
    const Loading& loading() const { return *loading_; }

    /// Runs the application's deferred set-up unless that has happened. The first change does this itself.
    void loadOnce();
    /// Registers for push messages, once for each installation.
    void push_display();
    void _chudan();
    void _active();
    /// On very tall screens, covers what lies beyond the painted area.
    void blackObiDisplay();

private:
    std::shared_ptr<IFScene> takeWaiting();
    void discard(std::shared_ptr<IFScene> scene);
    void beginChange();
    void checkChange();
    void swapScenes();
    std::shared_ptr<IFScene> buildIncoming();
    void startTarget();
    void tellTarget(void (IFScene::*operation)()) const;

    Main& main_;
    std::map<SceneClass, Factory> factories_;
    std::shared_ptr<Loading> loading_;
    std::vector<std::shared_ptr<DisplayObject>> bands_;

    std::shared_ptr<IFScene> target_;
    std::vector<std::shared_ptr<IFScene>> waiting_;   ///< The most recent last.
    std::vector<std::shared_ptr<IFScene>> outgoing_;  ///< To be deleted under the curtain.
    Watched<IFScene> chudanScene_;
    SceneClass incoming_ = SceneClass::Title;
    bool returning_ = false;
    bool started_ = false;
    bool loaded_ = false;

    TickRateCheck::Demand usual_{0.8, 0.5};
    TickRateCheck::Demand onetime_;  ///< Zeroes mean "as usual".
    TickRateCheck rateCheck_;
    Connection changeCheck_;
};

}  // namespace fizzwick
