#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/draw/Damage.h"
#include "runtime/draw/DrawList.h"
#include "runtime/draw/Image.h"

namespace fizzwick {

class BitmapCache;

/// A picture of the bottom of the draw list, kept up to date with it. Whatever changes above it (a pop-up
/// growing, a dimmer fading, an actor walking) is then painted over a copy of it instead of over everything
/// beneath, and what changes within it now and then (a blink far off) is mended where it changed.
class Underlay final {
public:
    /// How many of the first nodes of the frame with these stamps the picture holds, once mended: 0 if it
    /// holds none, or more than the frame has.
    std::size_t holds(const Stamps& stamps) const { return count_ < stamps.prefix.size() ? count_ : 0; }
    /// Mends the picture where this frame's nodes differ from those it holds.
    void refresh(std::span<const DrawNode> list, const Stamps& stamps, const Rect& picture,
                 BitmapCache& cache, double unit);

    /// Makes the picture hold the list's first `count` nodes, over black, everywhere in `picture`.
    void capture(std::span<const DrawNode> list, std::size_t count, const Stamps& stamps, const Rect& picture,
                 BitmapCache& cache, double unit, int width, int height);

    /// Makes the picture hold the list's first `count` nodes from `shown`, a frame that differs from them
    /// only within `changed`, where they are painted again.
    void copy(const Image& shown, std::span<const DrawNode> list, std::size_t count, const Stamps& stamps,
              const Region& changed, const Rect& picture, BitmapCache& cache, double unit);

    /// Copies the picture into the context's clip.
    void paintInto(cairo_t* cr) const;

    void drop() { count_ = 0; }

private:
    void paint(std::span<const DrawNode> list, const Rect& picture, BitmapCache& cache, double unit,
               const Region* within);
    void remember(const Stamps& stamps);

    std::optional<Image> image_;
    std::size_t count_ = 0;
    std::uint64_t key_ = 0;
    std::vector<Stamp> stamps_;
};

/// How many leading nodes two frames share, from their prefix hashes.
std::size_t sharedNodes(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after);

}  // namespace fizzwick
