#pragma once

#include <vector>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// Holds the clips of a stage still under a pop-up, and afterwards starts exactly those that it stopped.
class StageFreeze final {
public:
    /// Only the first call of a freeze does anything.
    void freeze(const Container& stage);
    void thaw();

private:
    bool stageStopFlg = false;
    std::vector<Watched<Clip>> stageChildMCArray;
};

}  // namespace fizzwick
