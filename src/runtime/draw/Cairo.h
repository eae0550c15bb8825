/*
 * Turns matrices, rectangles and colours into cairo's terms, changing the context's path, clip or
 * source in place.
 */
#pragma once

#include <cairo.h>

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

// Our types, spoken to cairo.
namespace fizzwick {

inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline void addRect(cairo_t* cr, const Rect& rect) {
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
}

// Narrows the clip already set, so a SavedState around it is what brings the wider one back.
inline void clipTo(cairo_t* cr, const Rect& rect) {
    addRect(cr, rect);
    cairo_clip(cr);
}

// Offsets count in 0 to 255: red 128 at multiplier 0.5 plus offset 64 gives 128 / 255. The top
// byte of `color` is ignored.
inline void setColor(cairo_t* cr, Color color, double alpha = 1, const ColorTransform& by = {}) {
    cairo_set_source_rgba(cr, ((color >> 16U & 0xFFU) * by.redMultiplier + by.redOffset) / 255,
                          ((color >> 8U & 0xFFU) * by.greenMultiplier + by.greenOffset) / 255,
                          ((color & 0xFFU) * by.blueMultiplier + by.blueOffset) / 255, alpha);
}

/// Restores the context's state when it goes.
class SavedState final {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    // A copy would restore twice for one save.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace fizzwick
