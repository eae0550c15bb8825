#pragma once

#include <cmath>
#include <numbers>

#include "runtime/core/Geometry.h"

namespace fizzwick {

/// The way from one figure of the temple yard to a point, in whole pixels.
struct Heading {
    Heading(Point from, Point to)
        : dx(static_cast<int>(to.x - from.x)), dy(static_cast<int>(to.y - from.y)) {}

    double distance() const { return std::sqrt(dx * dx + dy * dy); }
    /// From -180 to 180: 0 is right and 90 is down.
    double degrees() const { return std::atan2(dy, dx) / std::numbers::pi * 180; }
    /// The frame of a figure that faces this way: 1 is up, and so on clockwise to 8.
    int facing() const {
        constexpr int upBegins = 67;
        const int angle = static_cast<int>(degrees() + 180);
        return (angle - upBegins + 360) % 360 / 45 + 1;
    }

    int dx;
    int dy;
};

}  // namespace fizzwick
