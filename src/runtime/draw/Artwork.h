#pragma once

#include <cstdint>
#include <functional>

#include "runtime/core/Geometry.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name for it.

namespace fizzwick {

/// Something that can be painted at any size and never changes, so that its bitmaps can be cached.
class Artwork {
public:
    Artwork();
    virtual ~Artwork() = default;
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    /// Never given twice in a process.
    std::uint64_t id() const { return id_; }

    virtual Rect bounds() const = 0;
    virtual bool covers(Point point) const { return bounds().contains(point); }
    virtual void paint(cairo_t* cr) const = 0;
    /// Art made of other art, such as a picture of a scene, makes the bitmaps of its parts for a bitmap of
    /// itself at these scales, a few at a time while `more` says there is time: true once all are made, when
    /// that bitmap costs no more than laying them down. What is made goes once that bitmap is.
    virtual bool prepareParts(double scaleX, double scaleY, const std::function<bool()>& more) const {
        (void)scaleX, (void)scaleY, (void)more;
        return true;
    }
    /// Lets go of the parts made so far, which nothing is about to need.
    virtual void dropParts() const {}

private:
    std::uint64_t id_;
};

}  // namespace fizzwick
