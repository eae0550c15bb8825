/*
 * Fills the tables in which the game looks up its classes: two menu scenes by `SceneClass`, one
 * class by name, the others through their installers. `main.sceneController` must exist before
 * this runs.
 */
#include "app/Scenes.h"

#include "framework/Main.h"
#include "framework/scene/SceneController.h"
#include "game/GameScene.h"
#include "menus/data/DataScene.h"
#include "menus/title/TitleScene.h"
#include "quarnstage/Stages.h"
#include "quarnstage/grid/CharaSlime.h"
#include "runtime/Runtime.h"
#include "stage30teki/Teki.h"

namespace fizzwick {

void registerScenes(Main& main) {
    main.sceneController->registScence<TitleScene>(SceneClass::Title);
    main.sceneController->registScence<DataScene>(SceneClass::Data);
    installTekiClasses();
    runtime().classes.add<CharaSlime>("CharaSlime");
    installGameScene(main, allStages());
}

}  // namespace fizzwick
