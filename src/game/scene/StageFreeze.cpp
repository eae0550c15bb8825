#include "game/scene/StageFreeze.h"

namespace fizzwick {

void StageFreeze::freeze(const Container& stage) {
    if (stageStopFlg) return;
    stageStopFlg = true;
    for (Clip* clip : stage.clipsBelow()) {
        if (!clip->isPlaying()) continue;
        clip->stop();
        stageChildMCArray.emplace_back(clip);
    }
}

void StageFreeze::thaw() {
    stageStopFlg = false;
    for (const Watched<Clip>& clip : stageChildMCArray) {
        if (clip) clip->play();
    }
    stageChildMCArray.clear();
}

}  // namespace fizzwick
