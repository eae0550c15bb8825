#pragma once

#include "runtime/draw/Picture.h"

namespace fizzwick {

/// The camera's picture: the stage as it is panned now, under the white fade, without header or pads.
PicturePtr snapshotOf(const DisplayObject& stage, const DisplayObject& whiteFade);

}  // namespace fizzwick
