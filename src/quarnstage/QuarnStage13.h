#pragma once

#include "quarnstage/grid/GridStage.h"

namespace fizzwick {

/// Slimes in the dungeon: a board that takes a plan.
class QuarnStage13 final : public GridStage {
public:
    QuarnStage13(Main& application, GameScene& host) : GridStage(application, host, 13) {}
};

}  // namespace fizzwick
