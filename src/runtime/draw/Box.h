#pragma once

#include <optional>

#include "runtime/core/Color.h"
#include "runtime/draw/Artwork.h"

namespace fizzwick {

/// A rectangle of one colour, or an unseen one. It is filled directly and needs no bitmap.
class Box final : public Artwork {
public:
    Box(const Rect& rect, std::optional<Color> color) : rect_(rect), color_(color) {}

    const std::optional<Color>& color() const { return color_; }
    Rect bounds() const override { return rect_; }
    void paint(cairo_t* cr) const override;

private:
    Rect rect_;
    std::optional<Color> color_;
};

}  // namespace fizzwick
