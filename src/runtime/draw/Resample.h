#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/draw/Image.h"

namespace fizzwick {

/// Lays a turned or scaled bitmap over the context's target, within `box` and the clip, with bilinear
/// filtering. The bitmap needs a clear border of one pixel, the context an identity matrix and a clip of
/// whole pixels.
///
/// Every puppet is drawn this way on every frame, and cairo's general path for it is several times slower.
/// A pixel comes out the same whichever area it is painted with.
void paintResampled(cairo_t* cr, const Image& bitmap, const Matrix& toPixels, const Rect& box, double alpha);

}  // namespace fizzwick
