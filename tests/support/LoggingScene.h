#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/SceneController.h"

namespace fizzwick {

/// An empty scene that notes all that is done to it, as "title start".
class LoggingScene final : public IFScene {
public:
    using Log = std::vector<std::string>;

    /// Puts one in the place of each real scene. The log must outlive the game.
    static void replaceScenes(SceneController& scenes, Log& log) {
        const auto replace = [&](SceneClass sceneClass, const char* label) {
            scenes.registScence(sceneClass,
                                [label, &log] { return std::make_shared<LoggingScene>(label, log); });
        };
        replace(SceneClass::Title, "title");
        replace(SceneClass::Data, "data");
        replace(SceneClass::Game, "game");
    }

    LoggingScene(std::string label, Log& log) : log_(log) {
        name = std::move(label);
        note("built");
    }

    void _start() override { note("start"); }
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _taiki() override { note("wait"); }
    void _fukki() override { note("return"); }
    void _chudan() override { note("suspend"); }
    void _active() override { note("resume"); }

private:
    void note(const std::string& event) { log_.push_back(name + " " + event); }

    Log& log_;
};

}  // namespace fizzwick
