#include "app/Scenes.h"

#include "framework/scene/SceneController.h"

namespace fizzwick {

void registerScenes([[maybe_unused]] SceneController& scenes) {}

}  // namespace fizzwick
