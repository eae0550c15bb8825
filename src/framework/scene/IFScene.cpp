/*
 * Ties a scene's `play_loop` to the runtime's tick through one connection.
 */
#include "framework/scene/IFScene.h"

#include "runtime/Runtime.h"

namespace fizzwick {

void IFScene::attachLoop() {
    if (!loop_) loop_ = runtime().ticked.connect([this] { play_loop(); });
}

}  // namespace fizzwick
