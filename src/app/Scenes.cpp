#include "app/Scenes.h"

#include "framework/scene/SceneController.h"
#include "menus/data/DataScene.h"
#include "menus/title/TitleScene.h"

namespace fizzwick {

void registerScenes(SceneController& scenes) {
    scenes.registScence<TitleScene>(SceneClass::Title);
    scenes.registScence<DataScene>(SceneClass::Data);
}

}  // namespace fizzwick
