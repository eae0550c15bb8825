#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/draw/DrawList.h"

using cairo_region_t =
    struct _cairo_region;  // NOLINT(bugprone-reserved-identifier): cairo's own name for it.

namespace fizzwick {

/// One piece of art in a frame: everything that decides its pixels, hashed, and where they are.
struct Stamp {
    std::uint64_t look = 0;
    std::uint64_t shape = 0;  ///< The same but for where it stands by whole pixels.
    Rect box;
    Rect whole;  ///< The box, wherever it lies.
};

/// A frame's stamps, and for each run of whole nodes from the start of the list a hash and the number of
/// stamps it has.
struct Stamps {
    std::vector<Stamp> all;
    std::vector<std::uint64_t> prefix{0};
    std::vector<std::size_t> ends{0};

    /// Those of the first `count` nodes.
    std::span<const Stamp> first(std::size_t count) const { return std::span(all).first(ends.at(count)); }
};

Stamps stampAll(const DrawList& list, const Rect& picture);

/// Pixels, as a set of whole rectangles.
class Region final {
public:
    Region();

    void add(const Rect& rect);
    bool touches(const Rect& rect) const;
    double area() const;
    std::vector<Rect> rects() const;

private:
    std::unique_ptr<cairo_region_t, void (*)(cairo_region_t*)> region_;
};

/// The first change to damage at least `area` pixels: the place in the later frame's stamps of the stamp that
/// made it, or that stands where a lost one stood; their number if there is none.
struct LargeChange {
    double area = 0;
    std::size_t at = 0;
};

/// Stamps that both frames have, in the same order, leave their pixels as they were. All others are damage,
/// within `within`.
Region damageBetween(std::span<const Stamp> before, std::span<const Stamp> after, const Rect& within,
                     LargeChange* large = nullptr);

/// By how many whole pixels most of the art in the picture moved between two frames, if it moved as one, as a
/// stage does that pans: at least `least` pixels of it.
std::optional<Point> scrollBetween(std::span<const Stamp> before, std::span<const Stamp> after, double least);

/// The damage of a frame made from the last one moved by `by`: what the move uncovers and all that did not
/// move with the rest, within `within`.
Region damageScrolled(std::span<const Stamp> before, std::span<const Stamp> after, Point by,
                      const Rect& within);

}  // namespace fizzwick
