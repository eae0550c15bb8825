#pragma once

#include <memory>
#include <vector>

#include "runtime/draw/Artwork.h"

namespace fizzwick {

class DisplayObject;
struct DrawNode;

/// What a display tree looks like at one moment, back to front, cut loose from the tree.
using DrawList = std::vector<DrawNode>;

/// One piece of art, or a group that is faded or masked as a whole.
struct DrawNode {
    std::shared_ptr<const Artwork> art;  ///< Null for a group.
    Matrix matrix;
    ColorTransform color;
    double alpha = 1;
    bool smooth = false;
    DrawList members;
    DrawList mask;
    Rect box;  ///< The whole pixels it may touch.
};

/// The content of `object` under `toPixels`, whatever its own place, colour and visibility.
DrawList listContent(const DisplayObject& object, const Matrix& toPixels);

/// The same list under a further map.
DrawList transformed(DrawList list, const Matrix& by);

}  // namespace fizzwick
