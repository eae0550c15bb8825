#pragma once

#include <functional>
#include <span>

#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/DrawList.h"
#include "runtime/draw/Layers.h"

namespace fizzwick {

/// Composites a draw list from cached bitmaps. The context's matrix must be the identity.
class Painter final {
public:
    /// `unit` is the number of pixels to a stage unit. `wanted` says whether a box of pixels needs painting.
    /// With `layers`, groups that fade with the same content frame after frame are painted from pictures.
    Painter(cairo_t* cr, BitmapCache& cache, double unit, std::function<bool(const Rect&)> wanted,
            Layers* layers = nullptr)
        : cr_(cr), cache_(cache), unit_(unit), wanted_(std::move(wanted)), layers_(layers) {}

    void paint(std::span<const DrawNode> list);

private:
    void paintGroup(const DrawNode& group);
    void paintMasked(const DrawNode& group, bool shapedMask);
    Layers::Layer makeLayer(const DrawNode& group, const Rect& area, bool shapedMask) const;
    void paintBox(const DrawNode& node, Color color);
    void paintSnapped(const DrawNode& node);
    void paintFiltered(const DrawNode& node);
    bool restsOnPixels(const DrawNode& node) const;

    cairo_t* cr_;
    BitmapCache& cache_;
    double unit_;
    std::function<bool(const Rect&)> wanted_;
    Layers* layers_;
};

}  // namespace fizzwick
