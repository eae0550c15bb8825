/*
 * Shows the logo clip for `SHOWN_MS`, then removes it and asks for the title scene.
 */
#include "framework/scene/qv_splash.h"

#include "framework/Main.h"
#include "framework/scene/SceneController.h"

namespace fizzwick {
namespace {

constexpr int SHOWN_MS = 1500;

}  // namespace

qv_splash::qv_splash() : IFScene("shell/qv_splash") {}

void qv_splash::_start() {
    timer_.once(SHOWN_MS, [this] {
        // `toScene` discards only scenes that the controller holds, so this one takes itself off.
        _remove();
        Main::getInstance().sceneController->toScene(SceneClass::Title);
    });
}

void qv_splash::_remove() {
    hide();
    removeFromParent();
}

}  // namespace fizzwick
