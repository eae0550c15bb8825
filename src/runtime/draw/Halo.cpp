/*
 * Paints art over a white silhouette of itself that is widened on all sides. The art is first
 * painted into an image the size of the clip, and its alpha is copied into a padded plane. That
 * plane is then stamped, shifted to points round a circle, into an 8-bit mask, sixteen pixels at a
 * time. Last, the mask is painted in white and the art image over it, both in device pixels.
 */
#include "runtime/draw/Halo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "runtime/draw/Image.h"
#include "runtime/draw/Lanes.h"

namespace fizzwick {
namespace {

// Stamps lie 15 degrees apart, so for a width of 8 neighbours are about 2.1 units from each other.
constexpr int STAMPS = 24;
constexpr int LANES = 16;

using Bytes = std::uint8_t __attribute__((vector_size(LANES)));
using Wide = std::uint16_t __attribute__((vector_size(2 * LANES)));

/// Where one stamp reads the coverage, and its bilinear weights out of 256.
struct Stamp {
    // Each pair adds up to 256. One weight may be 256 itself, which a byte could not hold.
    std::uint16_t left, right, upper, lower;
};

/// Coverage with a clear margin round it, so that no stamp reads outside.
class Plane final {
public:
    // The extra `LANES` bytes and the extra row take the reads of the right and lower neighbours
    // and of a last run that overshoots.
    Plane(const Image& art, int margin)
        : margin_(margin),
          stride_(art.width() + 2 * margin + LANES),
          bytes_(stride_ * (art.height() + 2 * margin + 1)) {
        for (int y = 0; y < art.height(); ++y) {
            const unsigned char* row = art.data() + static_cast<std::ptrdiff_t>(y) * art.stride();
            std::uint8_t* to = at(0, y);
            for (int x = 0; x < art.width(); ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + 4 * x, sizeof pixel);
                to[x] = static_cast<std::uint8_t>(pixel >> 24U);
            }
        }
    }

    // Takes places in the art's own pixels; they may be negative, down to minus the margin.
    std::uint8_t* at(int x, int y) { return bytes_.data() + (y + margin_) * stride_ + x + margin_; }
    std::ptrdiff_t stride() const { return stride_; }

private:
    // The order of these fields matters: `bytes_` is sized from `stride_` as they are initialised.
    int margin_;
    std::ptrdiff_t stride_;
    std::vector<std::uint8_t> bytes_;
};

// Sixteen pixels at a time; the rows have room for the last run to overshoot.
FOR_EACH_PROCESSOR void stampRow(std::uint8_t* halo, const std::uint8_t* coverage, std::ptrdiff_t stride,
                                 int count, const Stamp& stamp) {
    for (int x = 0; x < count; x += LANES) {
        std::array<Bytes, 5> in;  // Upper left, upper right, lower left, lower right, and the halo so far.
        // The four neighbours are four overlapping loads, one byte or one row apart.
        for (int i = 0; i < 4; ++i) std::memcpy(&in[i], coverage + x + i % 2 + (i / 2) * stride, LANES);
        std::memcpy(&in[4], halo + x, LANES);
        const Wide upperLeft = __builtin_convertvector(in[0], Wide);
        const Wide upperRight = __builtin_convertvector(in[1], Wide);
        const Wide lowerLeft = __builtin_convertvector(in[2], Wide);
        const Wide lowerRight = __builtin_convertvector(in[3], Wide);
        // Adding 128 rounds to the nearest. The sum is at most 255 * 256 + 128 = 65408, which
        // still fits in 16 bits.
        const Wide above = (upperLeft * stamp.left + upperRight * stamp.right + 128) >> 8;
        const Wide below = (lowerLeft * stamp.left + lowerRight * stamp.right + 128) >> 8;
        const Wide sample = (above * stamp.upper + below * stamp.lower + 128) >> 8;
        // White over white: the stamp covers what the others left uncovered.
        const Wide under = __builtin_convertvector(in[4], Wide);
        // Divides the product by 255, rounded, without a division. With 128 under and a sample of
        // 128, both is 16512, the quotient is 64 and the result is 128 + 128 - 64 = 192.
        const Wide both = under * sample + 128;
        const Bytes over = __builtin_convertvector(under + sample - ((both + (both >> 8)) >> 8), Bytes);
        std::memcpy(halo + x, &over, sizeof over);
    }
}

Rect deviceExtents(cairo_t* cr) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // All four corners are mapped, since under a rotation any of them may be the outermost.
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}) {
        cairo_user_to_device(cr, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    return Rect{left, top, right - left, bottom - top}.roundedOut();
}

}  // namespace

void paintWithHalo(cairo_t* cr, double width, const std::function<void(cairo_t*)>& art) {
    const Rect area = deviceExtents(cr);
    if (area.empty()) return;
    const Image picture(static_cast<int>(area.width), static_cast<int>(area.height));
    {
        const Context own = picture.context();
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        // Same map as the caller's, moved so that the corner of `area` falls on the image's first
        // pixel.
        matrix.x0 -= area.x;
        matrix.y0 -= area.y;
        cairo_set_matrix(own.get(), &matrix);
        art(own.get());
    }
    cairo_surface_flush(picture.surface());

    std::vector<std::pair<double, double>> shifts;
    double reach = 0;
    for (int i = 0; i < STAMPS; ++i) {
        const double angle = i * 2 * std::numbers::pi / STAMPS;
        double x = width * std::cos(angle);
        double y = width * std::sin(angle);
        // Turns the offset into pixels by the scale and rotation alone, so the circle follows the
        // user space even when it is stretched.
        cairo_user_to_device_distance(cr, &x, &y);
        shifts.emplace_back(x, y);
        reach = std::max({reach, std::abs(x), std::abs(y)});
    }
    // The margin covers the farthest shift, rounded up, with room for the neighbour that the
    // blending reads beyond it.
    Plane coverage(picture, static_cast<int>(std::ceil(reach)) + 2);

    const int columns = picture.width();
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, columns + LANES);
    // Starts at zero, as each stamp is blended with what the row already holds.
    std::vector<std::uint8_t> halo(static_cast<std::size_t>(stride) * picture.height());
    std::vector<std::pair<Stamp, Point>> stamps;  // With where each reads, relative to the pixel it paints.
    for (const auto& [x, y] : shifts) {
        // A pixel of the stamp shifted by (x, y) reads the coverage at (-x, -y) from it.
        const double left = std::floor(-x);
        const double top = std::floor(-y);
        const auto weight = [](double fraction) {
            return static_cast<std::uint16_t>(std::lround(fraction * 256));
        };
        // For a shift of 2.25, -x is -2.25 and left is -3, so right is 0.75 * 256 = 192 and the
        // left weight is 64.
        const std::uint16_t right = weight(-x - left);
        const std::uint16_t lower = weight(-y - top);
        stamps.push_back(
            {{static_cast<std::uint16_t>(256 - right), right, static_cast<std::uint16_t>(256 - lower), lower},
             {left, top}});
    }
    // Row by row, so that the rows that the stamps read stay in the cache.
    for (int row = 0; row < picture.height(); ++row) {
        for (const auto& [stamp, from] : stamps) {
            stampRow(halo.data() + static_cast<std::ptrdiff_t>(row) * stride,
                     coverage.at(static_cast<int>(from.x), row + static_cast<int>(from.y)), coverage.stride(),
                     columns, stamp);
        }
    }

    // This surface borrows the bytes of `halo`, which must outlive it and stay where they are.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> mask(
        cairo_image_surface_create_for_data(halo.data(), CAIRO_FORMAT_A8, columns, picture.height(), stride),
        cairo_surface_destroy);
    const SavedState saved(cr);
    // `area` is in device pixels, so the user's map must be off while the two layers are placed.
    // The clip stays in force.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_mask_surface(cr, mask.get(), area.x, area.y);
    cairo_set_source_surface(cr, picture.surface(), area.x, area.y);
    cairo_paint(cr);
}

}  // namespace fizzwick
