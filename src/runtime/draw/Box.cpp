/*
 * Fills the rectangle in its colour, or paints nothing without one.
 */
#include "runtime/draw/Box.h"

#include "runtime/draw/Cairo.h"

namespace fizzwick {

void Box::paint(cairo_t* cr) const {
    if (!color_) return;
    setColor(cr, *color_);
    addRect(cr, rect_);
    cairo_fill(cr);
}

}  // namespace fizzwick
