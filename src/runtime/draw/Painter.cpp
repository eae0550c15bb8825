#include "runtime/draw/Painter.h"

#include <cmath>

#include "runtime/draw/Box.h"
#include "runtime/draw/Cairo.h"

namespace fizzwick {
namespace {

constexpr double LARGEST_BITMAP = 16e6;  // Pixels.
constexpr double SMALL_ART = 400 * 400;  // Square stage units.

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

const Box* asBox(const DrawNode& node) {
    return dynamic_cast<const Box*>(node.art.get());
}

Rect snappedBox(const DrawNode& node) {
    const Rect box = node.matrix.map(node.art->bounds());
    return Rect::fromEdges(std::round(box.x), std::round(box.y), std::round(box.right()),
                           std::round(box.bottom()));
}

// Sampling is done in 16.16 fixed point from the corner of the area being painted. With a matrix that this
// holds exactly, a pixel comes out the same whichever area it is painted with.
Matrix exactInFixedPoint(const Matrix& m, Point pivot) {
    const auto coarse = [](double value) { return std::round(value * 16384) / 16384; };
    Matrix exact{coarse(m.a), coarse(m.b), coarse(m.c), coarse(m.d), 0, 0};
    const Point wanted = m.map(pivot);
    const Point got = exact.map(pivot);
    exact.tx = coarse(wanted.x - got.x);
    exact.ty = coarse(wanted.y - got.y);
    return exact;
}

}  // namespace

void Painter::paint(const DrawList& list) {
    for (const DrawNode& node : list) {
        if (node.box.empty() || !wanted_(node.box)) continue;
        if (!node.art) {
            paintGroup(node);
        } else if (const Box* box = asBox(node)) {
            paintBox(node, box->color().value_or(0));
        } else if (restsOnPixels(node)) {
            paintSnapped(node);
        } else {
            paintFiltered(node);
        }
    }
}

void Painter::paintGroup(const DrawNode& group) {
    const SavedState saved(cr_);
    const bool boxMask =
        group.mask.size() == 1 && asBox(group.mask[0]) != nullptr && isUpright(group.mask[0].matrix);
    clipTo(cr_, boxMask ? snappedBox(group.mask[0]) : group.box);
    const bool shapedMask = !group.mask.empty() && !boxMask;
    if (group.alpha == 1 && !shapedMask) return paint(group.members);

    cairo_push_group(cr_);
    paint(group.members);
    if (shapedMask) {
        cairo_push_group(cr_);
        paint(group.mask);
        cairo_pop_group_to_source(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
        cairo_paint(cr_);
    }
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, group.alpha);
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

// Art at rest has a scale that somebody typed, a whole percentage; in the middle of a tween it rarely has.
// Only the first is worth a bitmap of exactly its size.
bool Painter::restsOnPixels(const DrawNode& node) const {
    const auto typed = [this](double scale) {
        return std::abs(std::remainder(scale / unit_ * 100, 1)) < 1e-6;
    };
    return !node.smooth && isUpright(node.matrix) && typed(node.matrix.a) && typed(node.matrix.d) &&
           node.matrix.map(node.art->bounds()).area() < LARGEST_BITMAP;
}

void Painter::paintSnapped(const DrawNode& node) {
    const auto& [image, corner] = cache_.get(node.art, node.matrix.a, node.matrix.d, node.color);
    cairo_set_source_surface(cr_, image.surface(), std::round(node.matrix.tx) + corner.x,
                             std::round(node.matrix.ty) + corner.y);
    cairo_paint_with_alpha(cr_, node.alpha);
}

void Painter::paintFiltered(const DrawNode& node) {
    const Matrix& m = node.matrix;
    const double area = node.art->bounds().area();
    const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / unit_;
    // Bitmaps come in steps of half an octave. Small parts get spare resolution so that they stay crisp when
    // turned.
    const double steps = area * shown * shown < SMALL_ART ? std::ceil(2 * std::log2(shown) + 0.6)
                                                          : 2 * std::round(std::log2(shown) + 0.2);
    const double scale =
        std::min(unit_ * std::exp2(std::max(steps, -6.0) / 2), std::sqrt(LARGEST_BITMAP / area));
    const auto& [image, corner] = cache_.get(node.art, scale, scale, node.color);

    const Matrix toPixels = m * Matrix::scaling(1 / scale) * Matrix::translation(corner.x, corner.y);
    const Matrix toImage = exactInFixedPoint(toPixels.inverted(), node.box.center());
    // Art squeezed to a sliver would overflow the fixed point, and could not be seen anyway.
    const double stretch =
        std::max({std::abs(toImage.a), std::abs(toImage.b), std::abs(toImage.c), std::abs(toImage.d)});
    if (stretch > 100 || std::abs(toImage.a * toImage.d - toImage.b * toImage.c) < 1e-6) return;

    const SavedState saved(cr_);
    clipTo(cr_, node.box);
    cairo_set_source_surface(cr_, image.surface(), 0, 0);
    const cairo_matrix_t matrix = toCairo(toImage);
    cairo_pattern_set_matrix(cairo_get_source(cr_), &matrix);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr_, node.alpha);
}

}  // namespace fizzwick
