/*
 * Joins and rounds upright rectangles, and builds, applies, inverts and combines affine maps.
 * Rounding works on edges, not on sizes, and a mapped rectangle comes back as the upright box
 * round its turned sides.
 */
#include "runtime/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace fizzwick {

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Rect Rect::rounded() const {
    // Rounding edges lets rectangles that share an edge go on sharing it. With x 0.4 and width 1.2
    // the edges 0.4 and 1.6 become 0 and 2, so the width is 2, though 1.2 alone rounds to 1.
    return fromEdges(std::round(x), std::round(y), std::round(right()), std::round(bottom()));
}

Matrix Matrix::placement(double x, double y, double degrees, double scaleX, double scaleY) {
    // A turn too small to move any pixel, such as a swing passing through nought leaves, is none: the art
    // stays upright, and is painted as upright art is.
    constexpr double UNTURNED = 1e-9;  // Degrees.
    if (std::abs(degrees) < UNTURNED) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = degrees * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    // Without this, the absolute values below would give a negative size a real area.
    if (rect.empty()) return {corner.x, corner.y, 0, 0};
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Sides that point left or up pull the corner back. A quarter turn of a 4 by 2 rectangle at
    // the origin gives across (0, 4) and down (-2, 0), so the box starts at (-2, 0) and is 2 by 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 1e9, 1e9};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace fizzwick
