#include "runtime/draw/Painter.h"

#include <cmath>
#include <optional>
#include <utility>

#include "runtime/draw/Box.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/Look.h"
#include "runtime/draw/Resample.h"

namespace fizzwick {
namespace {

constexpr double LARGEST_BITMAP = 16e6;  // Pixels.
constexpr double SMALL_ART = 195 * 195;  // Square stage units.
constexpr double LARGEST_ENLARGEMENT = 800 * 800;
// Below this, art is too faint to be missed for a frame or two: a pop-up that fades in may spread the making
// of its bitmaps over its first frames.
constexpr double FAINT = 0.25;

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

const Box* asBox(const DrawNode& node) {
    return dynamic_cast<const Box*>(node.art.get());
}

Rect snappedBox(const DrawNode& node) {
    const Rect box = node.matrix.map(node.art->bounds());
    return Rect::fromEdges(snapped(box.left()), snapped(box.top()), snapped(box.right()),
                           snapped(box.bottom()));
}

// Small parts get spare resolution, in steps of half an octave, so that they stay crisp when turned. Large
// art is dear to rasterise, so one bitmap serves from half its size to a little over: a pop-up grows from a
// single one.
double bitmapScaleFor(double shown, double area) {
    const double octaves = std::max(std::log2(shown), -3.0);
    const double limit = std::max(1.0, std::sqrt(LARGEST_ENLARGEMENT / area));
    if (area < SMALL_ART) return std::min(limit, std::exp2(std::ceil(2 * octaves + 0.6) / 2));
    return octaves > -1 && octaves < 0.4 ? 1 : std::min(limit, std::exp2(std::ceil(octaves)));
}

// Art at rest has a scale that somebody typed, a whole percentage; in the middle of a tween it rarely has.
// Only the first is worth a bitmap of exactly its size.
bool restsOnPixels(const DrawNode& node, double unit) {
    const auto typed = [unit](double scale) {
        return std::abs(std::remainder(scale / unit * 100, 1)) < 1e-6;
    };
    return !node.smooth && isUpright(node.matrix) && typed(node.matrix.a) && typed(node.matrix.d) &&
           node.matrix.map(node.art->bounds()).area() < LARGEST_BITMAP;
}

// The scale of the bitmap that other art is resampled from.
double filteredScale(const DrawNode& node, double unit) {
    const Matrix& m = node.matrix;
    const double area = node.art->bounds().area();
    const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / unit;
    return std::min(unit * bitmapScaleFor(shown, area), std::sqrt(LARGEST_BITMAP / area));
}

}  // namespace

namespace {

// Hands `make` each piece of art in `list` with the scales of the bitmap that painting it would want, while
// `more` says there is time: false if time ran out.
bool forEachBitmap(std::span<const DrawNode> list, double unit, const std::function<bool()>& more,
                   const std::function<void(const DrawNode&, double, double)>& make) {
    for (const DrawNode& node : list) {
        if (!node.art) {
            if (!forEachBitmap(node.members, unit, more, make) || !forEachBitmap(node.mask, unit, more, make))
                return false;
            continue;
        }
        const Matrix& m = node.matrix;
        // Art shrunk to nothing, as at the start of a tween, shows nothing and wants no bitmap.
        if (asBox(node) != nullptr || m.a * m.d - m.b * m.c == 0) continue;
        if (!more()) return false;
        if (restsOnPixels(node, unit)) {
            make(node, m.a, m.d);
        } else {
            const double scale = filteredScale(node, unit);
            make(node, scale, scale);
        }
    }
    return true;
}

}  // namespace

bool prepareBitmaps(std::span<const DrawNode> list, BitmapCache& cache, double unit, std::size_t allowance,
                    const std::function<bool()>& more) {
    // What does not fit in the allowance waits for the frame that shows it; smaller art may still fit. Time
    // can also run out among a picture's parts, after the last piece has been asked for.
    return forEachBitmap(list, unit, more,
                         [&](const DrawNode& node, double scaleX, double scaleY) {
                             cache.prepare(node.art, scaleX, scaleY, node.color, allowance, more);
                         }) &&
           more();
}

bool cacheBitmaps(std::span<const DrawNode> list, BitmapCache& cache, double unit,
                  const std::function<bool()>& more) {
    return forEachBitmap(list, unit, more, [&](const DrawNode& node, double scaleX, double scaleY) {
        cache.get(node.art, scaleX, scaleY, node.color);
    });
}

// The pixels of the picture being painted, which may be a part of a larger one.
Rect Painter::targetArea() const {
    cairo_surface_t* target = cairo_get_target(cr_);
    Point offset;
    cairo_surface_get_device_offset(target, &offset.x, &offset.y);
    return {-offset.x, -offset.y, 1.0 * cairo_image_surface_get_width(target),
            1.0 * cairo_image_surface_get_height(target)};
}

void Painter::paint(std::span<const DrawNode> list) {
    for (const DrawNode& node : list) {
        if (node.box.empty() || !wanted_(node.box)) continue;
        if (!node.art) {
            paintGroup(node);
        } else if (const Box* box = asBox(node)) {
            paintBox(node, box->color().value_or(0));
        } else if (restsOnPixels(node, unit_)) {
            paintSnapped(node);
        } else {
            paintFiltered(node);
        }
    }
}

void Painter::paintGroup(const DrawNode& group) {
    if (isPicture(group)) return paintPicture(group);
    const SavedState saved(cr_);
    const bool boxMask =
        group.mask.size() == 1 && asBox(group.mask[0]) != nullptr && isUpright(group.mask[0].matrix);
    const Rect area = boxMask ? snappedBox(group.mask[0]) : group.box;
    clipTo(cr_, area);
    const bool shapedMask = !group.mask.empty() && !boxMask;
    if (group.alpha == 1 && !shapedMask) return paint(group.members);

    if (layers_ != nullptr) {
        const std::uint64_t content = contentLook(group);
        // The whole of the group within the frame, whatever part of it needs painting now. Within a body
        // painted whole, the same look can come into a picture that shows more of it than before.
        const Rect room = area.intersected(targetArea()).roundedOut();
        const Layers::Layer* layer = layers_->find(content);
        if (layer != nullptr && layer->area().intersected(room) != room) layer = nullptr;
        std::optional<Layers::Layer> made;
        if (layer == nullptr && layers_->worthKeeping(content)) {
            bool waited = false;
            made = makeLayer(group, room, shapedMask, waited);
            // A picture with art still to come serves this frame only.
            layer = waited ? &*made : &layers_->keep(content, std::move(*made));
        }
        if (layer != nullptr) {
            cairo_set_source_surface(cr_, layer->image.surface(), layer->corner.x, layer->corner.y);
            cairo_paint_with_alpha(cr_, group.alpha);
            return;
        }
    }
    cairo_push_group(cr_);
    const double opacity = std::exchange(opacity_, opacity_ * group.alpha);
    paintMasked(group, shapedMask);
    opacity_ = opacity;
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, group.alpha);
}

void Painter::paintMasked(const DrawNode& group, bool shapedMask) {
    paint(group.members);
    if (!shapedMask) return;
    cairo_push_group(cr_);
    paint(group.mask);
    cairo_pop_group_to_source(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Layers::Layer Painter::makeLayer(const DrawNode& group, const Rect& room, bool shapedMask,
                                 bool& waited) const {
    Layers::Layer layer{layers_->reuse(static_cast<int>(room.width), static_cast<int>(room.height)),
                        {room.x, room.y}};
    std::vector<Rect> standIns;
    paintInto(layer, room, nullptr, opacity_ * group.alpha, standIns,
              [&](Painter& inner) { inner.paintMasked(group, shapedMask); });
    waited = !standIns.empty();
    if (pace_ != nullptr) pace_->standIns.insert(pace_->standIns.end(), standIns.begin(), standIns.end());
    return layer;
}

// With a painter of the same bitmaps and pace, into a picture placed at its corner, within `room`. What
// stands in or waits is noted in `standIns`, in the picture's pixels.
void Painter::paintInto(const Layers::Layer& into, const Rect& room, Layers* layers, double opacity,
                        std::vector<Rect>& standIns, const std::function<void(Painter&)>& paint) const {
    cairo_surface_set_device_offset(into.image.surface(), -into.corner.x, -into.corner.y);
    {
        const Context cr = into.image.context();
        clipTo(cr.get(), room);
        const Pace pace{pace_ != nullptr ? pace_->rasterMs : 0, standIns};
        Painter inner(
            cr.get(), cache_, unit_, [&](const Rect& box) { return box.intersects(room); }, layers,
            pace_ != nullptr ? &pace : nullptr);
        inner.opacity_ = opacity;
        paint(inner);
    }
    cairo_surface_flush(into.image.surface());
    cairo_surface_set_device_offset(into.image.surface(), 0, 0);
}

void Painter::paintBox(const DrawNode& node, Color color) {
    if (isUpright(node.matrix)) {
        addRect(cr_, snappedBox(node));
    } else {
        const Rect box = node.art->bounds();
        for (const Point corner : {Point{box.x, box.y},
                                   {box.right(), box.y},
                                   {box.right(), box.bottom()},
                                   {box.x, box.bottom()}}) {
            const Point pixel = node.matrix.map(corner);
            cairo_line_to(cr_, pixel.x, pixel.y);
        }
    }
    setColor(cr_, color, node.alpha, node.color);
    cairo_fill(cr_);
}

// Faint art whose bitmap would make the frame late is painted next frame instead.
bool Painter::waits(const DrawNode& node, double scaleX, double scaleY) {
    if (pace_ == nullptr || opacity_ * node.alpha >= FAINT ||
        !cache_.mayWait(*node.art, scaleX, scaleY, node.color, pace_->rasterMs))
        return false;
    pace_->standIns.push_back(node.box);
    return true;
}

void Painter::paintSnapped(const DrawNode& node) {
    if (waits(node, node.matrix.a, node.matrix.d)) return;
    const auto& [image, corner, ink] = cache_.get(node.art, node.matrix.a, node.matrix.d, node.color);
    cairo_set_source_surface(cr_, image.surface(), snapped(node.matrix.tx) + corner.x,
                             snapped(node.matrix.ty) + corner.y);
    cairo_paint_with_alpha(cr_, node.alpha);
}

void Painter::paintFiltered(const DrawNode& node) {
    const Matrix& m = node.matrix;
    const double scale = filteredScale(node, unit_);
    if (waits(node, scale, scale)) return;
    const auto [raster, made] =
        pace_ != nullptr ? cache_.getNear(node.art, scale, node.color, pace_->rasterMs)
                         : BitmapCache::Near{cache_.get(node.art, scale, scale, node.color), scale};
    if (made != scale) pace_->standIns.push_back(node.box);
    const auto& [image, corner, ink] = raster;

    const Matrix toPixels = m * Matrix::scaling(1 / made) * Matrix::translation(corner.x, corner.y);
    paintResampled(cr_, image, ink, toPixels, node.box, node.alpha);
}

}  // namespace fizzwick
