/*
 * Sets up the curtain clip so that reaching `LAST_FRAME` removes it from its parent.
 */
#include "framework/scene/Loading.h"

namespace fizzwick {

Loading::Loading() : Clip("shell/Loading") {
    onFrame(LAST_FRAME, [this] { removeFromParent(); });
}

}  // namespace fizzwick
