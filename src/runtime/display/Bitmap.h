#pragma once

#include <memory>
#include <utility>

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/Picture.h"

namespace fizzwick {

/// Shows a picture, its top left corner at the origin. Every pixel of it takes touches.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(PicturePtr shown = nullptr) : picture(std::move(shown)) {}

    PicturePtr picture;  ///< May be null.

    std::shared_ptr<const Artwork> artwork() const override { return picture; }
};

}  // namespace fizzwick
