/*
 * Four named calls from the clip set and clear one flag, which is how the stage learns whether to
 * wait.
 */
#include "game/scene/WhiteFade.h"

namespace fizzwick {

WhiteFade::WhiteFade(Clip& whiteFade_mc) : clip_(whiteFade_mc) {
    clip_.onCall("call_startFadeout", [this] { holding_ = true; });
    clip_.onCall("call_endFadeout", [this] { holding_ = false; });
    clip_.onCall("call_startFadein", [this] { holding_ = true; });
    clip_.onCall("call_endFadein", [this] { holding_ = false; });
}

}  // namespace fizzwick
