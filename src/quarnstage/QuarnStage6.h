#pragma once

#include "quarnstage/grid/GridStage.h"

namespace fizzwick {

/// Slimes in the meadow: a gentle first board.
class QuarnStage6 final : public GridStage {
public:
    QuarnStage6(Main& application, GameScene& host) : GridStage(application, host, 6) {}
};

}  // namespace fizzwick
