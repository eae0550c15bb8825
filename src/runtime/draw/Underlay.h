#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/draw/DrawList.h"
#include "runtime/draw/Image.h"

namespace fizzwick {

class BitmapCache;

/// A picture of the bottom of the draw list, kept while that part stays the same. Whatever changes above it
/// (a pop-up growing, a dimmer fading) is then painted over a copy of it instead of over everything beneath.
class Underlay final {
public:
    /// `prefix[i]` stands for the first i nodes of this frame's list, so that equal values mean equal nodes.
    /// Answers how many nodes the picture holds, or 0 if it is not of them.
    std::size_t holds(const std::vector<std::uint64_t>& prefix) const;

    /// Paints the list's first `count` nodes over black, everywhere in `picture`.
    void capture(std::span<const DrawNode> list, std::size_t count, const std::vector<std::uint64_t>& prefix,
                 const Rect& picture, BitmapCache& cache, double unit, int width, int height);

    /// Copies the picture into the context's clip.
    void paintInto(cairo_t* cr) const;

    void drop() { count_ = 0; }

private:
    std::optional<Image> image_;
    std::size_t count_ = 0;
    std::uint64_t key_ = 0;
};

/// How many leading nodes two frames share, from their prefix hashes.
std::size_t sharedNodes(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after);

}  // namespace fizzwick
