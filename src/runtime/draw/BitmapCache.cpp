#include "runtime/draw/BitmapCache.h"

#include <cmath>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/draw/Cairo.h"

namespace fizzwick {
namespace {

BitmapCache::Raster mirrored(const BitmapCache::Raster& upright, const Matrix& mirror) {
    const auto& [source, corner, ink] = upright;
    const Rect box = mirror.map(Rect{corner.x, corner.y, 1.0 * source.width(), 1.0 * source.height()});
    Image image(source.width(), source.height());
    const Context cr = image.context();
    const cairo_matrix_t matrix = toCairo(Matrix::translation(-box.x, -box.y) * mirror);
    cairo_set_matrix(cr.get(), &matrix);
    cairo_set_source_surface(cr.get(), source.surface(), corner.x, corner.y);
    cairo_paint(cr.get());
    return {std::move(image), {box.x, box.y}};
}

BitmapCache::Raster rasterise(const Artwork& art, double scaleX, double scaleY) {
    // librsvg cannot size the layer of a translucent group under a mirror.
    if (scaleX < 0 || scaleY < 0) {
        return mirrored(rasterise(art, std::abs(scaleX), std::abs(scaleY)),
                        {std::copysign(1, scaleX), 0, 0, std::copysign(1, scaleY), 0, 0});
    }
    const Matrix scaling{scaleX, 0, 0, scaleY, 0, 0};
    const Rect box = scaling.map(art.bounds()).roundedOut().inflated(1);  // A clear border, for filtering.
    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    const Context cr = image.context();
    const cairo_matrix_t matrix = toCairo(Matrix::translation(-box.x, -box.y) * scaling);
    cairo_set_matrix(cr.get(), &matrix);
    art.paint(cr.get());
    return {std::move(image), {box.x, box.y}};
}

BitmapCache::Raster recolour(const BitmapCache::Raster& plain, const ColorTransform& color) {
    const auto fixed = [](double value) { return static_cast<int>(std::lround(value * 256)); };
    const std::array multipliers{fixed(color.blueMultiplier), fixed(color.greenMultiplier),
                                 fixed(color.redMultiplier)};
    const std::array offsets{fixed(color.blueOffset / 255), fixed(color.greenOffset / 255),
                             fixed(color.redOffset / 255)};

    Image image(plain.image.width(), plain.image.height());
    const unsigned char* from = plain.image.data();
    unsigned char* to = image.data();
    for (std::size_t at = 0, end = image.bytes(); at < end; at += sizeof(std::uint32_t)) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + at, sizeof pixel);
        if (pixel == 0) continue;
        // Pixels are premultiplied, so the offsets are too.
        const int alpha = static_cast<int>(pixel >> 24U);
        std::uint32_t result = pixel & 0xFF000000U;
        for (unsigned i = 0; i < 3; ++i) {
            const int channel = static_cast<int>(pixel >> (8 * i) & 0xFFU);
            result |= static_cast<std::uint32_t>(
                          std::clamp((channel * multipliers[i] + alpha * offsets[i]) / 256, 0, alpha))
                      << (8 * i);
        }
        std::memcpy(to + at, &result, sizeof result);
    }
    cairo_surface_mark_dirty(image.surface());
    return {std::move(image), plain.corner};
}

}  // namespace

const BitmapCache::Raster& BitmapCache::get(const std::shared_ptr<const Artwork>& art, double scaleX,
                                            double scaleY, const ColorTransform& color) {
    const auto fine = [](double value) { return std::llround(value * 65536); };
    const Key key{static_cast<std::int64_t>(art->id()),
                  fine(scaleX),
                  fine(scaleY),
                  fine(color.redMultiplier),
                  fine(color.greenMultiplier),
                  fine(color.blueMultiplier),
                  fine(color.redOffset),
                  fine(color.greenOffset),
                  fine(color.blueOffset)};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Raster raster = color == ColorTransform{} ? rasterise(*art, scaleX, scaleY)
                                                  : recolour(get(art, scaleX, scaleY, {}), color);
        raster.ink = Ink::of(raster.image);
        // Room is made before the new bitmap comes in, so that a frame full of new art, such as the first of
        // a scene, overshoots the budget by one bitmap and not by a whole scene's worth.
        shrinkTo(budget_, false);
        bytes_ += raster.image.bytes();
        grown_ = true;
        found = entries_.try_emplace(key, Entry{std::move(raster), art}).first;
    }
    found->second.lastUse = ++uses_;
    return found->second.raster;
}

void BitmapCache::trim(std::size_t budget, std::unordered_set<std::uint64_t> shown) {
    budget_ = budget;
    shown_ = std::move(shown);
    frameStart_ = uses_;
    if (std::exchange(grown_, false)) shrinkTo(budget, true);
#if defined(__GLIBC__)
    // Bitmaps have mappings of their own, but what a scene leaves in the heap beside them (text, passing
    // surfaces, parsed drawings) would stay there. A quarter of the budget dropped is the sign of a new
    // scene.
    if (freed_ > budget_ / 4) {
        malloc_trim(0);
        freed_ = 0;
    }
#endif
}

void BitmapCache::shrinkTo(std::size_t budget, bool dropGone) {
    if (bytes_ <= budget && !dropGone) return;
    // Gone first, then the unshown, then the shown, then what this frame has painted, each oldest first.
    std::multimap<std::pair<int, std::uint64_t>, Key> byAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.art.expired()) {
            byAge.emplace(std::pair{0, 0}, key);
        } else if (bytes_ > budget) {
            const int rank = entry.lastUse > frameStart_                           ? 3
                             : shown_.contains(static_cast<std::uint64_t>(key[0])) ? 2
                                                                                   : 1;
            byAge.emplace(std::pair{rank, entry.lastUse}, key);
        }
    }
    for (const auto& [age, key] : byAge) {
        if (age.first != 0 && bytes_ <= budget) break;
        const std::size_t bytes = entries_.extract(key).mapped().raster.image.bytes();
        bytes_ -= bytes;
        freed_ += bytes;
    }
}

}  // namespace fizzwick
