#pragma once

#include <cstdint>

#include "runtime/core/Color.h"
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

private:
    std::uint64_t id_;
};

}  // namespace fizzwick
