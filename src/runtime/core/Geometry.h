#pragma once

#include <algorithm>

namespace fizzwick {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

/// An upright rectangle. One without area is empty and adds nothing to a union.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    double area() const { return empty() ? 0 : width * height; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside.
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }
    Rect united(const Rect& other) const;
    Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// The smallest rectangle of whole numbers that covers this one.
    Rect roundedOut() const;
    /// With each edge at the nearest whole number.
    Rect rounded() const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double scale) { return {scale, 0, 0, scale, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Matrix placement(double x, double y, double degrees, double scaleX, double scaleY);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box round the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; the result then sends every point far out of reach.
    Matrix inverted() const;
    /// `inner` applies first.
    Matrix operator*(const Matrix& inner) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace fizzwick
