#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/draw/Image.h"

namespace fizzwick {

/// Where a bitmap has ink: an octagon round its pixels that are not clear, cut by rows, columns and both
/// diagonals. Turned art leaves most of its box clear, and the resampler need read none of that.
struct Ink {
    int left = 0, right = -1, top = 0, bottom = -1;  ///< Inked columns and rows, inclusive.
    int sumLow = 0, sumHigh = -1;                    ///< Of x + y.
    int differenceLow = 0, differenceHigh = -1;      ///< Of x - y.

    static Ink of(const Image& bitmap);
    bool empty() const { return right < left; }
};

/// Lays a turned or scaled bitmap over the context's target, within `box` and the clip, with bilinear
/// filtering. The bitmap needs a clear border of one pixel, the context an identity matrix and a clip of
/// whole pixels.
///
/// Every puppet is drawn this way on every frame, and cairo's general path for it is several times slower.
/// A pixel comes out the same whichever area it is painted with.
///
/// A bitmap cut out of a larger picture names its `corner` in that picture, in whole units, and `toPixels`
/// maps the picture: then each pixel comes out the same wherever the cut was made.
void paintResampled(cairo_t* cr, const Image& bitmap, const Ink& ink, const Matrix& toPixels, const Rect& box,
                    double alpha, Point corner = {});

}  // namespace fizzwick
