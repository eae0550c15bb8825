/*
 * Stops the playing clips and remembers them, so that thaw can restart them.
 */
#include "game/scene/StageFreeze.h"

namespace fizzwick {

void StageFreeze::freeze(const Container& stage, Clip& fade) {
    if (stageStopFlg) return;
    stageStopFlg = true;
    hold(fade);
    for (Clip* clip : stage.clipsBelow()) hold(*clip);
}

void StageFreeze::hold(Clip& clip) {
    // A clip that already stood still is not listed, so thaw does not start it.
    if (!clip.isPlaying()) return;
    clip.stop();
    stageChildMCArray.emplace_back(&clip);
}

void StageFreeze::thaw() {
    stageStopFlg = false;
    for (const Watched<Clip>& clip : stageChildMCArray) {
        if (clip) clip->play();
    }
    stageChildMCArray.clear();
}

}  // namespace fizzwick
