#pragma once

#include "framework/Main.h"

namespace fizzwick {

/// Builds the game on the runtime's stage and shows the splash, which leads on to the title. The game ends
/// with the runtime. If it is running already, nothing happens.
Main& startGame();

/// For tools and tests: the game with its tables and progress loaded, and nothing on screen. Set up the
/// progress you need, then ask `sceneController` for a scene.
Main& startGameWithoutSplash();

/// Destroys the game, so that it can be started again on the same runtime.
void stopGame();

}  // namespace fizzwick
