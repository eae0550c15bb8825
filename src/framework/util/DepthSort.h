#pragma once

#include <vector>

#include "runtime/display/Container.h"

namespace fizzwick::DepthSort {

/// Re-stacks children of the container among their own places, so that the lower on screen is in front.
/// Meant to run on every tick: a shuffle of several objects may take a second call to settle.
void sortY(const std::vector<DisplayObject*>& objects, Container& container);

}  // namespace fizzwick::DepthSort
