/*
 * Wraps a plain box as artwork, to be shown like a drawing.
 */
#include "runtime/display/Shape.h"

#include "runtime/draw/Box.h"

namespace fizzwick {

Shape::Shape(const Rect& box, std::optional<Color> color) : art_(std::make_shared<Box>(box, color)) {}

}  // namespace fizzwick
