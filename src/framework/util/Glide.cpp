/*
 * Moves an object a fixed share of the remaining way per tick; as that alone would never arrive,
 * it snaps once close.
 */
#include "framework/util/Glide.h"

#include <cmath>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

namespace {
constexpr double SHARE_PER_TICK = 0.3;
constexpr double SNAP_DISTANCE = 5;
}  // namespace

Glide::Glide(Point rest) : rest_{std::trunc(rest.x), std::trunc(rest.y)} {}

void Glide::step(DisplayObject& object) {
    if (landed_) return;
    const double dx = std::trunc(rest_.x - object.x());
    const double dy = std::trunc(rest_.y - object.y());
    // Squared lengths spare a root: 3 and 4 give 25 and glide on, 3 and 3 give 18 and land.
    landed_ = dx * dx + dy * dy < SNAP_DISTANCE * SNAP_DISTANCE;
    if (landed_) {
        object.moveTo(rest_);
    } else {
        object.moveBy(SHARE_PER_TICK * dx, SHARE_PER_TICK * dy);
    }
}

}  // namespace fizzwick
