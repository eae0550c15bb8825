#pragma once

#include "game/IFQuarnStage.h"

namespace fizzwick {

/// Every stage class, by name.
StageRegistry allStages();

}  // namespace fizzwick
