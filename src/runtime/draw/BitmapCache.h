#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/draw/Image.h"
#include "runtime/draw/Resample.h"

namespace fizzwick {

/// What a bitmap of art within `bounds` at these scales is painted through, from the art's own units to the
/// bitmap's pixels: it holds all that the art touches, and a clear border for filtering.
Matrix rasterMatrix(const Rect& bounds, double scaleX, double scaleY);

/// Art rasterised at some scale and in some colour, least recently used first out.
class BitmapCache final {
public:
    struct Raster {
        Image image;
        Point corner;  ///< Of the image, in pixels from the art's origin.
        Ink ink;
    };

    /// The result is good until the next `get` or `trim`: paint with it at once. Negative scales mirror.
    const Raster& get(const std::shared_ptr<const Artwork>& art, double scaleX, double scaleY,
                      const ColorTransform& color);

    struct Near {
        const Raster& raster;
        double scale;  ///< That it was made at.
    };
    /// As `get` with one scale both ways, except where art has a bitmap at a scale within two octaves and
    /// making the bitmap wanted would take this frame's rasterising past `budgetMs`: then the bitmap it has
    /// stands in, for a few frames at most.
    Near getNear(const std::shared_ptr<const Artwork>& art, double scale, const ColorTransform& color,
                 double budgetMs);

    /// Makes the bitmap that `get` would give, ahead of need, unless it has one. Until next painted, such
    /// bitmaps lie beyond the budget, in no more than `allowance` bytes, and stay while their art lasts:
    /// false if this one would go beyond the allowance, or if it is made of parts and `more` ran out before
    /// they were all made. One that it has, and that was not painted this frame, is held so again, room
    /// allowing.
    bool prepare(
        const std::shared_ptr<const Artwork>& art, double scaleX, double scaleY, const ColorTransform& color,
        std::size_t allowance, const std::function<bool()>& more = [] { return true; });
    /// Ends a look ahead that asked for all that is foreseen: the bitmaps made ahead that it did not ask for
    /// become ordinary ones, which the budget may drop. Art that outlives a scene, such as an icon, would
    /// otherwise keep them beyond the budget for good. Parts still waiting for the bitmap they were made
    /// for are let go. True if art that this look found no room for may have room now.
    bool endLookAhead();

    /// Whether art that has no bitmap of that size may go unpainted for now, its bitmap made later: making it
    /// would take this frame's rasterising past `budgetMs`, as far as a bitmap of it at another size tells,
    /// and the art has not waited for a few frames already.
    bool mayWait(const Artwork& art, double scaleX, double scaleY, const ColorTransform& color,
                 double budgetMs);

    /// Drops the bitmaps of art that is gone, then the oldest until `budget` bytes are left. The bitmaps of
    /// art in `shown` go last: a still backdrop may go unpainted for a long while, and is dear to make again.
    /// Until the next trim, `get` keeps to the same budget, going over it by no more than the newest bitmap.
    /// A cache that has never been trimmed has no budget.
    void trim(std::size_t budget, std::unordered_set<std::uint64_t> shown = {});
    std::size_t bytes() const { return bytes_ + aheadBytes_; }
    /// How many bitmaps `get` has made, those made ahead aside.
    std::uint64_t made() const { return made_; }

private:
    // The art, its colour, then its scales, so that the bitmaps of one art in one colour lie together.
    using Key = std::array<std::int64_t, 9>;
    struct Entry {
        Raster raster;
        std::weak_ptr<const Artwork> art;
        std::uint64_t lastUse = 0;
        double ms = 0;           ///< That it took to make.
        bool ahead = false;      ///< Made ahead, and not yet painted.
        std::uint64_t look = 0;  ///< The last look ahead that asked for it.
    };

    static Key keyOf(const Artwork& art, double scaleX, double scaleY, const ColorTransform& color);
    std::map<Key, Entry>::iterator nearest(const Key& wanted);
    static double expectedMs(const std::pair<const Key, Entry>& other, double area);
    Raster make(const std::shared_ptr<const Artwork>& art, double scaleX, double scaleY,
                const ColorTransform& color);
    void use(Entry& entry);
    void shrinkTo(std::size_t budget, bool dropGone);

    std::map<Key, Entry> entries_;
    std::unordered_set<std::uint64_t> shown_;
    std::size_t budget_ = std::numeric_limits<std::size_t>::max();
    std::uint64_t frameStart_ = 0;  ///< The last use before this frame's.
    std::size_t bytes_ = 0;
    std::size_t aheadBytes_ = 0;
    std::size_t freed_ = 0;  ///< Since memory was last handed back to the system.
    double rasterMs_ = 0;    ///< This frame.
    std::uint64_t frame_ = 0;
    std::uint64_t look_ = 0;                                    ///< Of the look ahead under way.
    std::unordered_map<std::uint64_t, std::uint64_t> waiting_;  ///< Art standing in, from the frame it began.
    std::vector<std::weak_ptr<const Artwork>> partlyMade_;  ///< Art with parts made ahead, not yet itself.
    bool refused_ = false;  ///< Whether this look ahead found no room for some art.
    std::uint64_t uses_ = 0;
    std::uint64_t made_ = 0;
    bool grown_ = false;
};

}  // namespace fizzwick
