#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class DisplayObject;

/// An item from the panel, let go over a stage.
struct Drop {
    std::string item;
    Point point;  ///< In the stage's coordinates, so the pan is undone.
    const DisplayObject& stage;

    bool is(std::string_view name) const { return item == name; }
    bool is(std::string_view name, const DisplayObject& target) const { return is(name) && on(target); }

    /// It lies in the target's box, taken without the target's scale and rotation. Hidden targets count.
    bool on(const DisplayObject& target) const;
    /// It lies in the target's bounds as they show.
    bool within(const DisplayObject& target) const;
};

}  // namespace fizzwick
