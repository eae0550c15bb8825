#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/draw/Artwork.h"

namespace fizzwick {

class DisplayObject;
struct DrawNode;

/// What a display tree looks like at one moment, back to front, cut loose from the tree.
using DrawList = std::vector<DrawNode>;

/// One piece of art, or a group that is faded, masked or painted as a whole.
struct DrawNode {
    std::shared_ptr<const Artwork> art;  ///< Null for a group.
    /// For a group, from the pixels its members are listed in to the frame's: other than the identity only
    /// for a group painted upright as one picture and then turned or sized.
    Matrix matrix;
    ColorTransform color;
    double alpha = 1;
    bool smooth = false;
    DrawList members;
    DrawList mask;
    Rect box;  ///< The whole pixels it may touch.
    /// For a group painted whole, the object it shows, by address: what is kept of it from frame to frame.
    std::uintptr_t body = 0;
};

/// The box round the boxes of `list`.
Rect boxOf(std::span<const DrawNode> list);

/// The content of `object` under `toPixels`, whatever its own place, colour and visibility.
DrawList listContent(const DisplayObject& object, const Matrix& toPixels);

/// The content of the hidden objects under `root` that are `foreseen`, as it would be listed if they showed,
/// all at full opacity, the topmost first: what lies over the rest, such as a pop-up opened last, is the
/// likeliest to show next.
DrawList listForeseen(const DisplayObject& root, const Matrix& toPixels);

/// The nodes of `list` that lie wholly outside `picture` but within its width and height of it, as the next
/// screen of a stage that pans does. Groups that straddle its edge give those of their members that lie so.
DrawList listBeside(const DrawList& list, const Rect& picture);

/// The same list under a further map.
DrawList transformed(DrawList list, const Matrix& by);

/// Whether a group is painted as one picture and then turned or sized.
bool isPicture(const DrawNode& group);

}  // namespace fizzwick
