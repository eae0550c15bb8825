#pragma once

#include "runtime/display/Bitmap.h"

namespace fizzwick {

/// Shows a picture with its middle at a point of the bitmap's parent. A null picture blanks the bitmap.
inline void showCentred(Bitmap& bitmap, const PicturePtr& picture, double scale = 1, Point middle = {}) {
    bitmap.picture = picture;
    if (!picture) return;
    bitmap.setScale(scale);
    bitmap.moveTo(middle.x - picture->width() * scale / 2, middle.y - picture->height() * scale / 2);
}

}  // namespace fizzwick
