#pragma once

namespace fizzwick {

class SceneController;

/// Tells the controller which class stands for each `SceneClass`.
void registerScenes(SceneController& scenes);

}  // namespace fizzwick
