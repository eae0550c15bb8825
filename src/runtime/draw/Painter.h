#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/DrawList.h"
#include "runtime/draw/Layers.h"

namespace fizzwick {

/// Composites a draw list from cached bitmaps. The context's matrix must be the identity.
class Painter final {
public:
    /// Lets a frame that has spent `rasterMs` making bitmaps paint art from a bitmap of another size, if it
    /// has one, for now. The boxes so painted are noted in `standIns`, to be painted again.
    struct Pace {
        double rasterMs;
        std::vector<Rect>& standIns;
    };

    /// `unit` is the number of pixels to a stage unit. `wanted` says whether a box of pixels needs painting.
    /// With `layers`, groups that fade with the same content frame after frame are painted from pictures.
    /// Without `pace`, all art is painted from bitmaps of its own size.
    Painter(cairo_t* cr, BitmapCache& cache, double unit, std::function<bool(const Rect&)> wanted,
            Layers* layers = nullptr, const Pace* pace = nullptr)
        : cr_(cr), cache_(cache), unit_(unit), wanted_(std::move(wanted)), layers_(layers), pace_(pace) {}

    void paint(std::span<const DrawNode> list);

private:
    void paintGroup(const DrawNode& group);
    void paintPicture(const DrawNode& group);
    Layers::Layer makePicture(const DrawNode& group, const Rect& room, bool& standsIn) const;
    void paintInto(const Layers::Layer& into, const Rect& room, Layers* layers, double opacity,
                   std::vector<Rect>& standIns, const std::function<void(Painter&)>& paint) const;
    void paintMasked(const DrawNode& group, bool shapedMask);
    Layers::Layer makeLayer(const DrawNode& group, const Rect& room, bool shapedMask, bool& waited) const;
    void paintBox(const DrawNode& node, Color color);
    void paintSnapped(const DrawNode& node);
    void paintFiltered(const DrawNode& node);
    bool waits(const DrawNode& node, double scaleX, double scaleY);
    Rect targetArea() const;

    cairo_t* cr_;
    BitmapCache& cache_;
    double unit_;
    std::function<bool(const Rect&)> wanted_;
    Layers* layers_;
    const Pace* pace_;
    double opacity_ = 1;  ///< Of the groups being painted into.
};

/// Makes the bitmaps that painting `list` would want, ahead of need, while `more` says there is time and up
/// to `allowance` bytes of them. False if time ran out.
bool prepareBitmaps(std::span<const DrawNode> list, BitmapCache& cache, double unit, std::size_t allowance,
                    const std::function<bool()>& more);

/// Makes the bitmaps that painting `list` would want into the cache as ordinary ones, which its budget may
/// drop, while `more` says there is time. False if time ran out.
bool cacheBitmaps(std::span<const DrawNode> list, BitmapCache& cache, double unit,
                  const std::function<bool()>& more);

}  // namespace fizzwick
