#pragma once

#include <vector>

#include "Faults.h"
#include "runtime/assets/ClipDef.h"

namespace fizzwick {

/// Checks the sounds, paths and labels of the cues of a clip and all inside it. A path that leads out of
/// `root` is left for the check of whatever contains that. Answers the `call` cues, which only a running
/// scene can check.
std::vector<const Cue*> checkCues(const ClipDef& root, Faults& faults);

}  // namespace fizzwick
