#pragma once

namespace fizzwick {

class Main;

/// Tells the scene controller which class stands for each `SceneClass`.
void registerScenes(Main& main);

}  // namespace fizzwick
