/*
 * Puts the main object on the runtime's stage and takes it off again. Both ways to start return
 * the running game if there is one, whichever of them started it.
 */
#include "app/Start.h"

#include "framework/scene/SceneController.h"
#include "framework/scene/qv_splash.h"
#include "runtime/Runtime.h"

namespace fizzwick {

Main& startGame() {
    if (!Main::exists()) runtime().stage().add<Main>().add<qv_splash>()._start();
    return Main::getInstance();
}

Main& startGameWithoutSplash() {
    if (!Main::exists()) runtime().stage().add<Main>().sceneController->loadOnce();
    return Main::getInstance();
}

void stopGame() {
    if (!Main::exists()) return;
    Main& main = Main::getInstance();
    // This comes before the removal, while `main` can still be read.
    runtime().setTickRate(main.fps);  // It may have been suspended.
    main.removeFromParent();
    runtime().sweep();
}

}  // namespace fizzwick
