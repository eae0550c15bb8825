#include "runtime/draw/Resample.h"

#include <cairo.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "runtime/draw/Lanes.h"

namespace fizzwick {
namespace {

constexpr int LANES = 8;
constexpr std::int64_t ONE = 65536;  // Places in the bitmap are in 16.16 fixed point.
constexpr double THINNEST = 200;  // Bitmap pixels to one on the screen, beyond which nothing could be seen.

using Pixels = std::uint32_t __attribute__((vector_size(4 * LANES)));
using Halves = std::uint16_t __attribute__((vector_size(4 * LANES)));
using Pairs = std::uint64_t __attribute__((vector_size(4 * LANES)));

/// Where one row of the target runs through the bitmap.
struct Scan {
    const unsigned char* bitmap;
    std::uint32_t stride;
    std::int32_t u, v;
    std::int32_t du, dv;
    std::uint16_t alpha;  ///< 0 to 256.
    std::int32_t width;   ///< Of the bitmap.
};

// Eight pixels at a time, as two sets of 16-bit lanes: blue with red, and green with alpha.
FOR_EACH_PROCESSOR void blendRow(unsigned char* target, int count, const Scan& scan) {
    const Pixels lane{0, 1, 2, 3, 4, 5, 6, 7};
    for (int done = 0; done < count; done += LANES, target += sizeof(Pixels)) {
        const auto left = static_cast<std::uint32_t>(count - done);
        const Pixels step = (lane < left ? lane : 0) + done;
        const Pixels u = step * scan.du + scan.u;
        const Pixels v = step * scan.dv + scan.v;
        const Pixels at = (v >> 16) * scan.stride + (u >> 16) * 4;

        // A sample's left and right neighbours lie side by side, so each pair is one load.
        const auto pair = [&](int i, std::uint32_t below) {
            std::uint64_t both = 0;
            std::memcpy(&both, scan.bitmap + at[i] + below, sizeof both);
            return both;
        };
        const std::uint32_t down = scan.stride;
        const auto upperA = Pixels(Pairs{pair(0, 0), pair(1, 0), pair(4, 0), pair(5, 0)});
        const auto upperB = Pixels(Pairs{pair(2, 0), pair(3, 0), pair(6, 0), pair(7, 0)});
        const auto lowerA = Pixels(Pairs{pair(0, down), pair(1, down), pair(4, down), pair(5, down)});
        const auto lowerB = Pixels(Pairs{pair(2, down), pair(3, down), pair(6, down), pair(7, down)});
        const auto any = Pairs(upperA | upperB | lowerA | lowerB);
        if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;

        const auto upperLeft = Halves(__builtin_shufflevector(upperA, upperB, 0, 2, 8, 10, 4, 6, 12, 14));
        const auto upperRight = Halves(__builtin_shufflevector(upperA, upperB, 1, 3, 9, 11, 5, 7, 13, 15));
        const auto lowerLeft = Halves(__builtin_shufflevector(lowerA, lowerB, 0, 2, 8, 10, 4, 6, 12, 14));
        const auto lowerRight = Halves(__builtin_shufflevector(lowerA, lowerB, 1, 3, 9, 11, 5, 7, 13, 15));
        const auto across = Halves((u >> 8 & 0xFF) * 0x10001);
        const auto along = Halves((v >> 8 & 0xFF) * 0x10001);

        std::array<Halves, 2> source;
        for (int half = 0; half < 2; ++half) {
            const int shift = 8 * half;
            const Halves upper =
                ((upperLeft >> shift & 0xFF) * (256 - across) + (upperRight >> shift & 0xFF) * across) >> 8;
            const Halves lower =
                ((lowerLeft >> shift & 0xFF) * (256 - across) + (lowerRight >> shift & 0xFF) * across) >> 8;
            source[half] = ((upper * (256 - along) + lower * along) >> 8) * scan.alpha >> 8;
        }

        Pixels under{};
        left >= LANES ? std::memcpy(&under, target, sizeof under) : std::memcpy(&under, target, left * 4);
        const Halves through = 256 - Halves((Pixels(source[1]) >> 16) * 0x10001);
        const Halves over = (source[0] + ((Halves(under) & 0xFF) * through >> 8)) |
                            (source[1] + ((Halves(under) >> 8) * through >> 8)) << 8;
        left >= LANES ? std::memcpy(target, &over, sizeof over) : std::memcpy(target, &over, left * 4);
    }
}

#if defined(__x86_64__)

// Where the processor has them, rows take wider vectors. The sums are blendRow's, so the pixels are the same.
#define AVX2 __attribute__((target("avx2")))

// A weight from 0 to 255, the fraction of a place in 16.16, in both halves of each lane, times 128.
AVX2 inline __m256i weightOf(__m256i place) {
    const __m256i fraction = _mm256_and_si256(_mm256_srli_epi32(place, 8), _mm256_set1_epi32(0xFF));
    return _mm256_slli_epi16(_mm256_or_si256(fraction, _mm256_slli_epi32(fraction, 16)), 7);
}

// (a * (256 - w) + b * w) / 256, rounded down, as a + (b - a) * w / 256: one multiply instead of two.
AVX2 inline __m256i between(__m256i a, __m256i b, __m256i weight) {
    return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 1), weight));
}

AVX2 inline __m256i channelsOf(__m256i pixels, int half) {
    return _mm256_and_si256(half == 0 ? pixels : _mm256_srli_epi32(pixels, 8), _mm256_set1_epi32(0x00FF00FF));
}

AVX2 inline __m256i loaded(const unsigned char* from) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

/// The four pixels round each of eight samples.
struct Corners {
    __m256i upperLeft, upperRight, lowerLeft, lowerRight;
};

AVX2 inline bool clear(const Corners& c) {
    const __m256i any = _mm256_or_si256(_mm256_or_si256(c.upperLeft, c.upperRight),
                                        _mm256_or_si256(c.lowerLeft, c.lowerRight));
    return _mm256_testz_si256(any, any) != 0;
}

// Eight samples filtered from their corners and laid over eight pixels of the target.
AVX2 inline void blendEight(unsigned char* target, const Corners& c, __m256i u, __m256i v,
                            std::uint16_t alpha) {
    const __m256i across = weightOf(u);
    const __m256i along = weightOf(v);
    __m256i source[2];
    for (int half = 0; half < 2; ++half) {
        const __m256i upper = between(channelsOf(c.upperLeft, half), channelsOf(c.upperRight, half), across);
        const __m256i lower = between(channelsOf(c.lowerLeft, half), channelsOf(c.lowerRight, half), across);
        source[half] = between(upper, lower, along);
        if (alpha != 256)
            source[half] = _mm256_srli_epi16(_mm256_mullo_epi16(source[half], _mm256_set1_epi16(alpha)), 8);
    }
    const __m256i under = loaded(target);
    const __m256i sourceAlpha = _mm256_srli_epi32(source[1], 16);
    const __m256i through = _mm256_sub_epi16(
        _mm256_set1_epi16(256), _mm256_or_si256(sourceAlpha, _mm256_slli_epi32(sourceAlpha, 16)));
    __m256i over[2];
    for (int half = 0; half < 2; ++half) {
        over[half] = _mm256_add_epi16(
            source[half], _mm256_srli_epi16(_mm256_mullo_epi16(channelsOf(under, half), through), 8));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                        _mm256_or_si256(over[0], _mm256_slli_epi16(over[1], 8)));
}

// Of sixteen pixels in a row, those at eight places from 0 to 15.
AVX2 inline __m256i picked(const __m256i (&row)[2], __m256i places) {
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(row[0], places),
                              _mm256_permutevar8x32_epi32(row[1], places),
                              _mm256_cmpgt_epi32(places, _mm256_set1_epi32(7)));
}

AVX2 inline __m256i firstPlaces(const Scan& scan) {
    return _mm256_add_epi32(
        _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(scan.du)),
        _mm256_set1_epi32(scan.u));
}

// The pixels a row has left over, fewer than eight, go the common way.
void finishRow(unsigned char* target, int count, int done, const Scan& scan) {
    if (done == count) return;
    Scan rest = scan;
    rest.u += done * scan.du;
    rest.v += done * scan.dv;
    blendRow(target, count - done, rest);
}

// Upright, a row's samples all lie between the same two rows of the bitmap. When the bitmap is at most twice
// as wide as where it is painted, eight samples and their right neighbours lie within sixteen pixels, so two
// loads from each row serve them.
AVX2 void blendUprightRowAvx2(unsigned char* target, int count, const Scan& scan) {
    const unsigned char* upperRow = scan.bitmap + static_cast<std::ptrdiff_t>(scan.v >> 16) * scan.stride;
    const unsigned char* lowerRow = upperRow + scan.stride;
    const __m256i v = _mm256_set1_epi32(scan.v);
    __m256i u = firstPlaces(scan);
    int done = 0;
    for (; done + LANES <= count; done += LANES, target += 4 * LANES) {
        const int first = (scan.u + done * scan.du) >> 16;
        if (first + 16 > scan.width) break;
        const __m256i places = _mm256_sub_epi32(_mm256_srli_epi32(u, 16), _mm256_set1_epi32(first));
        const __m256i nextPlaces = _mm256_add_epi32(places, _mm256_set1_epi32(1));
        const __m256i upper[2] = {loaded(upperRow + first * 4), loaded(upperRow + first * 4 + 32)};
        const __m256i lower[2] = {loaded(lowerRow + first * 4), loaded(lowerRow + first * 4 + 32)};
        const Corners corners{picked(upper, places), picked(upper, nextPlaces), picked(lower, places),
                              picked(lower, nextPlaces)};
        if (!clear(corners)) blendEight(target, corners, u, v, scan.alpha);
        u = _mm256_add_epi32(u, _mm256_set1_epi32(scan.du * LANES));
    }
    finishRow(target, count, done, scan);
}

// The pairs of neighbours at two places in the bitmap, side by side.
AVX2 inline __m128i pairsAt(const unsigned char* bitmap, std::uint32_t first, std::uint32_t second) {
    std::uint64_t one = 0;
    std::uint64_t other = 0;
    std::memcpy(&one, bitmap + first, sizeof one);
    std::memcpy(&other, bitmap + second, sizeof other);
    return _mm_set_epi64x(static_cast<long long>(other), static_cast<long long>(one));
}

// Pairs for four lanes, `below` the places they are at.
AVX2 inline __m256i pairRow(const unsigned char* bitmap, const std::uint32_t* at, std::uint32_t below, int a,
                            int b, int c, int d) {
    return _mm256_set_m128i(pairsAt(bitmap, at[c] + below, at[d] + below),
                            pairsAt(bitmap, at[a] + below, at[b] + below));
}

AVX2 inline __m256i evenOf(__m256i one, __m256i other) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(one), _mm256_castsi256_ps(other), 0x88));
}

AVX2 inline __m256i oddOf(__m256i one, __m256i other) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(one), _mm256_castsi256_ps(other), 0xDD));
}

// Lanes 0, 1, 4 and 5 gathered in one vector and 2, 3, 6 and 7 in the other part, lefts from rights, in
// order.
AVX2 inline Corners partedCorners(const unsigned char* bitmap, const std::uint32_t* at,
                                  std::uint32_t stride) {
    const __m256i upperA = pairRow(bitmap, at, 0, 0, 1, 4, 5);
    const __m256i upperB = pairRow(bitmap, at, 0, 2, 3, 6, 7);
    const __m256i lowerA = pairRow(bitmap, at, stride, 0, 1, 4, 5);
    const __m256i lowerB = pairRow(bitmap, at, stride, 2, 3, 6, 7);
    return {evenOf(upperA, upperB), oddOf(upperA, upperB), evenOf(lowerA, lowerB), oddOf(lowerA, lowerB)};
}

// Turned, each sample reads its own two pairs of neighbours.
AVX2 void blendTurnedRowAvx2(unsigned char* target, int count, const Scan& scan) {
    const __m256i stride = _mm256_set1_epi32(static_cast<int>(scan.stride));
    __m256i u = firstPlaces(scan);
    __m256i v = _mm256_add_epi32(
        _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(scan.dv)),
        _mm256_set1_epi32(scan.v));
    alignas(32) std::uint32_t at[LANES];
    int done = 0;
    for (; done + LANES <= count; done += LANES, target += 4 * LANES) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), stride),
                                            _mm256_slli_epi32(_mm256_srli_epi32(u, 16), 2)));
        const Corners corners = partedCorners(scan.bitmap, at, scan.stride);
        if (!clear(corners)) blendEight(target, corners, u, v, scan.alpha);
        u = _mm256_add_epi32(u, _mm256_set1_epi32(scan.du * LANES));
        v = _mm256_add_epi32(v, _mm256_set1_epi32(scan.dv * LANES));
    }
    finishRow(target, count, done, scan);
}

#undef AVX2
#endif

using RowBlender = void (*)(unsigned char*, int, const Scan&);

RowBlender blenderFor(const Scan& scan) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2") != 0;
    if (wide)
        return scan.dv == 0 && scan.du > 0 && scan.du <= 2 * ONE ? blendUprightRowAvx2 : blendTurnedRowAvx2;
#endif
    return blendRow;
}

/// Narrows `first` and `end` to the x for which `start + x * step` lies in [0, limit).
void keepWithin(std::int64_t start, std::int64_t step, std::int64_t limit, std::int64_t& first,
                std::int64_t& end) {
    if (step == 0) {
        if (start < 0 || start >= limit) end = first;
        return;
    }
    if (step < 0) return keepWithin(limit - 1 - start, -step, limit, first, end);
    const auto firstReaching = [&](std::int64_t value) {
        const std::int64_t distance = value - start;
        return distance / step + (distance % step > 0 ? 1 : 0);
    };
    first = std::max(first, firstReaching(0));
    end = std::min(end, firstReaching(limit));
}

/// Narrows `first` and `end` to the x for which `start + x * step` lies in [low, high), in bitmap pixels.
void keepBetween(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                 std::int64_t& first, std::int64_t& end) {
    keepWithin(start - low * ONE, step, (high - low) * ONE, first, end);
}

}  // namespace

Ink Ink::of(const Image& bitmap) {
    // Premultiplied, a clear pixel is all zeros, so a run of them can be tested at once.
    constexpr int RUN = 8;
    const int width = bitmap.width();
    const int stride = bitmap.stride();
    const unsigned char* pixels = bitmap.data();
    Ink ink;
    bool any = false;
    for (int y = 0; y < bitmap.height(); ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        const auto clear = [&](int x, int count) {
            std::array<std::uint32_t, RUN> run{};
            std::memcpy(run.data(), row + static_cast<std::ptrdiff_t>(x) * 4,
                        static_cast<std::size_t>(count) * 4);
            std::uint32_t seen = 0;
            for (const std::uint32_t pixel : run) seen |= pixel;
            return seen == 0;
        };
        int first = 0;
        while (first + RUN <= width && clear(first, RUN)) first += RUN;
        while (first < width && clear(first, 1)) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (last + 1 - RUN > first && clear(last + 1 - RUN, RUN)) last -= RUN;
        while (clear(last, 1)) --last;
        if (!std::exchange(any, true)) ink = {first, last, y, y, first + y, last + y, first - y, last - y};
        ink.left = std::min(ink.left, first);
        ink.right = std::max(ink.right, last);
        ink.bottom = y;
        ink.sumLow = std::min(ink.sumLow, first + y);
        ink.sumHigh = std::max(ink.sumHigh, last + y);
        ink.differenceLow = std::min(ink.differenceLow, first - y);
        ink.differenceHigh = std::max(ink.differenceHigh, last - y);
    }
    return ink;
}

void paintResampled(cairo_t* cr, const Image& bitmap, const Ink& ink, const Matrix& toPixels, const Rect& box,
                    double alpha, Point corner) {
    if (ink.empty()) return;
    // Pixels are sampled at their centres. Places are reckoned from the whole pixel nearest where `toPixels`
    // puts its origin, so that art moved by whole pixels samples its bitmap just as before.
    const Point from{std::floor(toPixels.tx), std::floor(toPixels.ty)};
    const Matrix m = Matrix::translation(-0.5, -0.5) *
                     (Matrix::translation(-from.x, -from.y) * toPixels).inverted() *
                     Matrix::translation(0.5, 0.5);
    if (std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)}) > THINNEST) return;
    const auto fixed = [](double value) { return std::llround(value * ONE); };
    const std::int64_t du = fixed(m.a);
    const std::int64_t dv = fixed(m.b);
    // Whole units, moved in fixed point, where they cannot round.
    const std::int64_t cornerU = std::llround(corner.x) * ONE;
    const std::int64_t cornerV = std::llround(corner.y) * ONE;

    cairo_surface_t* surface = cairo_get_group_target(cr);
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    if (pixels == nullptr) return;
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    Point offset;
    cairo_surface_get_device_offset(surface, &offset.x, &offset.y);
    const Rect room = box.intersected({-offset.x, -offset.y, 1.0 * cairo_image_surface_get_width(surface),
                                       1.0 * cairo_image_surface_get_height(surface)});

    Scan scan{bitmap.data(),
              static_cast<std::uint32_t>(bitmap.stride()),
              0,
              0,
              static_cast<std::int32_t>(du),
              static_cast<std::int32_t>(dv),
              static_cast<std::uint16_t>(std::lround(alpha * 256)),
              bitmap.width()};
    const RowBlender blend = blenderFor(scan);
    // A sample reads the pixel it falls in and those to its right and below, which must lie in the bitmap, so
    // it can take ink from a pixel or two short of the octagon's sides.
    const int columnsFrom = std::max(0, ink.left - 1);
    const int columnsTo = std::min(bitmap.width() - 1, ink.right + 1);
    const int rowsFrom = std::max(0, ink.top - 1);
    const int rowsTo = std::min(bitmap.height() - 1, ink.bottom + 1);
    const std::unique_ptr<cairo_rectangle_list_t, void (*)(cairo_rectangle_list_t*)> clip(
        cairo_copy_clip_rectangle_list(cr), cairo_rectangle_list_destroy);
    for (int i = 0; i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& part = clip->rectangles[i];
        const Rect area = room.intersected({part.x, part.y, part.width, part.height});
        if (area.empty()) continue;
        for (auto y = static_cast<int>(area.top()); y < area.bottom(); ++y) {
            const auto left = static_cast<std::int64_t>(from.x);
            const std::int64_t u = fixed(m.c * (y - from.y) + m.tx) - left * du - cornerU;
            const std::int64_t v = fixed(m.d * (y - from.y) + m.ty) - left * dv - cornerV;
            auto first = static_cast<std::int64_t>(area.left());
            auto end = static_cast<std::int64_t>(area.right());
            keepBetween(u, du, columnsFrom, columnsTo, first, end);
            keepBetween(v, dv, rowsFrom, rowsTo, first, end);
            keepBetween(u + v, du + dv, ink.sumLow - 2, ink.sumHigh + 2, first, end);
            keepBetween(u - v, du - dv, ink.differenceLow - 2, ink.differenceHigh + 2, first, end);
            if (first >= end) continue;
            scan.u = static_cast<std::int32_t>(u + first * du);
            scan.v = static_cast<std::int32_t>(v + first * dv);
            unsigned char* row = pixels + (y + static_cast<int>(offset.y)) * stride;
            blend(row + (first + static_cast<int>(offset.x)) * 4, static_cast<int>(end - first), scan);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace fizzwick
