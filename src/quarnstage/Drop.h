#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class DisplayObject;
class Pro;

/// An item from the panel, let go over a stage.
struct Drop {
    std::string item;
    Point point;  ///< In the stage's coordinates, so the pan is undone.
    const DisplayObject& stage;
    const Pro& items;

    /// Throws for a name that the item table lacks, which no drop could ever be.
    bool is(std::string_view name) const;
    bool is(std::string_view name, const DisplayObject& target) const { return is(name) && on(target); }

    /// It lies in the target's box, taken without the target's scale and rotation. Hidden targets count.
    bool on(const DisplayObject& target) const;
    /// It lies in the target's bounds as they show.
    bool within(const DisplayObject& target) const;
};

}  // namespace fizzwick
