#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

/// A leaf of the tree that shows a drawing or a box.
class Shape : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const Artwork> art = nullptr) : art_(std::move(art)) {}
    /// A rectangle of one colour; without a colour it is unseen but still has bounds and takes touches.
    explicit Shape(const Rect& box, std::optional<Color> color = std::nullopt);

    void setArtwork(std::shared_ptr<const Artwork> art) { art_ = std::move(art); }
    std::shared_ptr<const Artwork> artwork() const override { return art_; }

private:
    std::shared_ptr<const Artwork> art_;
};

}  // namespace fizzwick
