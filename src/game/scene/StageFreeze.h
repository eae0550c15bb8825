#pragma once

#include <vector>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// Holds the clips of a stage still under a pop-up, and afterwards starts exactly those that it stopped.
class StageFreeze final {
public:
    /// Only the first call of a freeze does anything. The fade to white is held with the stage, or it would
    /// pass its one tick at full white while the stage, which changes its picture then, has none.
    void freeze(const Container& stage, Clip& fade);
    void thaw();

private:
    void hold(Clip& clip);

    bool stageStopFlg = false;
    std::vector<Watched<Clip>> stageChildMCArray;
};

}  // namespace fizzwick
