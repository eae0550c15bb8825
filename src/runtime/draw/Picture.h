#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Color.h"
#include "runtime/draw/Artwork.h"

namespace fizzwick {

class DisplayObject;
class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// A still image from (0, 0) to (width, height), shared by all who show it. A captured picture remembers what
/// was drawn rather than pixels, so it is cheap to make and sharp at any window size.
class Picture : public Artwork {
public:
    /// How `source` looks now: `region`, in its own coordinates, scaled by `scale`. The source's own place,
    /// colour and visibility play no part. Without a background the picture is transparent.
    static PicturePtr capture(const DisplayObject& source, const Rect& region, double scale = 1,
                              std::optional<Color> background = std::nullopt);
    /// The first frame of a clip or drawing of the library, cropped to the clip's first child if that is a
    /// box, else whole. Null if the library has no such name.
    static PicturePtr fromSymbol(std::string_view symbol);
    /// Copies rows of premultiplied 32-bit ARGB.
    static PicturePtr fromPixels(const unsigned char* argb, int width, int height, int stride);

    double width() const { return width_; }
    double height() const { return height_; }
    Rect bounds() const final { return {0, 0, width_, height_}; }

    /// The bytes of a PNG file, one pixel a unit.
    std::string toPng() const;

protected:
    Picture(double width, double height) : width_(width), height_(height) {}

private:
    double width_;
    double height_;
};

}  // namespace fizzwick
