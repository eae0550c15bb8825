#pragma once

#include "runtime/core/Geometry.h"

namespace fizzwick {

class DisplayObject;

/// Press, release and move bubble up from the innermost taker. Roll-out and roll-over go to each object that
/// the pointer has left or entered, counting its children as part of it.
enum class PointerType { Press, Release, Move, RollOut, RollOver };

struct PointerEvent {
    PointerType type = PointerType::Move;
    DisplayObject* target = nullptr;  ///< The innermost taker; for rolls, the object left or entered.
    Point position;                   ///< In stage coordinates.
    bool cancelled = false;           ///< A roll-out because the touch was taken away, not moved off.
};

}  // namespace fizzwick
