#include "runtime/draw/BitmapCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Lanes.h"

namespace fizzwick {
namespace {

constexpr double SCALE_STEPS = 65536;      // Scales and colours are told apart to this fraction.
constexpr std::uint64_t LONGEST_WAIT = 6;  // Frames that a bitmap may stand in for the one wanted.

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pixels of such a bitmap, from the art's origin.
Rect rasterBox(const Rect& bounds, double scaleX, double scaleY) {
    return Matrix{scaleX, 0, 0, scaleY, 0, 0}.map(bounds).roundedOut().inflated(1);
}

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
    const Rect box = rasterBox(art.bounds(), scaleX, scaleY);
    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    const Context cr = image.context();
    const cairo_matrix_t matrix = toCairo(rasterMatrix(art.bounds(), scaleX, scaleY));
    cairo_set_matrix(cr.get(), &matrix);
    art.paint(cr.get());
    return {std::move(image), {box.x, box.y}};
}

// Eight pixels at a time, each channel in a lane of its own. Pixels are premultiplied, so the offsets are
// too, and no channel may come out above alpha. A clear pixel stays clear.
FOR_EACH_PROCESSOR void recolourPixels(const unsigned char* from, unsigned char* to, std::size_t count,
                                       const std::array<int, 3>& multipliers,
                                       const std::array<int, 3>& offsets) {
    using Lanes = std::int32_t __attribute__((vector_size(32)));
    constexpr std::size_t LANES = sizeof(Lanes) / sizeof(std::int32_t);
    for (std::size_t done = 0; done < count; done += LANES, from += sizeof(Lanes), to += sizeof(Lanes)) {
        const std::size_t bytes = std::min(LANES, count - done) * sizeof(std::int32_t);
        Lanes pixels{};
        bytes == sizeof pixels ? std::memcpy(&pixels, from, sizeof pixels)
                               : std::memcpy(&pixels, from, bytes);
        const Lanes alpha = pixels >> 24 & 0xFF;
        Lanes result = pixels & static_cast<std::int32_t>(0xFF000000U);
        for (unsigned i = 0; i < 3; ++i) {
            Lanes channel = ((pixels >> (8 * i) & 0xFF) * multipliers[i] + alpha * offsets[i]) >> 8;
            channel = channel < 0 ? 0 : channel;
            channel = channel > alpha ? alpha : channel;
            result |= channel << (8 * i);
        }
        bytes == sizeof result ? std::memcpy(to, &result, sizeof result) : std::memcpy(to, &result, bytes);
    }
}

BitmapCache::Raster recolour(const BitmapCache::Raster& plain, const ColorTransform& color) {
    const auto fixed = [](double value) { return static_cast<int>(std::lround(value * 256)); };
    const std::array multipliers{fixed(color.blueMultiplier), fixed(color.greenMultiplier),
                                 fixed(color.redMultiplier)};
    const std::array offsets{fixed(color.blueOffset / 255), fixed(color.greenOffset / 255),
                             fixed(color.redOffset / 255)};
    Image image(plain.image.width(), plain.image.height());
    recolourPixels(plain.image.data(), image.data(), image.bytes() / 4, multipliers, offsets);
    cairo_surface_mark_dirty(image.surface());
    return {std::move(image), plain.corner};
}

}  // namespace

Matrix rasterMatrix(const Rect& bounds, double scaleX, double scaleY) {
    const Rect box = rasterBox(bounds, scaleX, scaleY);
    return Matrix::translation(-box.x, -box.y) * Matrix{scaleX, 0, 0, scaleY, 0, 0};
}

BitmapCache::Key BitmapCache::keyOf(const Artwork& art, double scaleX, double scaleY,
                                    const ColorTransform& color) {
    const auto fine = [](double value) { return std::llround(value * SCALE_STEPS); };
    return {static_cast<std::int64_t>(art.id()),
            fine(color.redMultiplier),
            fine(color.greenMultiplier),
            fine(color.blueMultiplier),
            fine(color.redOffset),
            fine(color.greenOffset),
            fine(color.blueOffset),
            fine(scaleX),
            fine(scaleY)};
}

// A colour is laid over the plain bitmap, which is kept too.
BitmapCache::Raster BitmapCache::make(const std::shared_ptr<const Artwork>& art, double scaleX, double scaleY,
                                      const ColorTransform& color) {
    Raster raster = color == ColorTransform{} ? rasterise(*art, scaleX, scaleY)
                                              : recolour(get(art, scaleX, scaleY, {}), color);
    raster.ink = Ink::of(raster.image);
    return raster;
}

const BitmapCache::Raster& BitmapCache::get(const std::shared_ptr<const Artwork>& art, double scaleX,
                                            double scaleY, const ColorTransform& color) {
    const Key key = keyOf(*art, scaleX, scaleY, color);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const double before = rasterMs_;
        const auto start = std::chrono::steady_clock::now();
        Raster raster = make(art, scaleX, scaleY, color);
        const double ms = msSince(start);
        rasterMs_ = before + ms;
        // Room is made before the new bitmap comes in, so that a frame full of new art, such as the first of
        // a scene, overshoots the budget by one bitmap and not by a whole scene's worth.
        shrinkTo(budget_, false);
        bytes_ += raster.image.bytes();
        grown_ = true;
        ++made_;
        found = entries_.try_emplace(key, Entry{std::move(raster), art, 0, ms}).first;
    }
    use(found->second);
    return found->second.raster;
}

BitmapCache::Near BitmapCache::getNear(const std::shared_ptr<const Artwork>& art, double scale,
                                       const ColorTransform& color, double budgetMs) {
    const Key key = keyOf(*art, scale, scale, color);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        use(found->second);
        return {found->second.raster, scale};
    }
    if (const auto standIn = nearest(key); standIn != entries_.end()) {
        const double made = static_cast<double>(standIn->first[7]) / SCALE_STEPS;
        const double expected = expectedMs(*standIn, scale * scale);
        const auto since = waiting_.try_emplace(art->id(), frame_).first->second;
        if (rasterMs_ + expected > budgetMs && frame_ - since < LONGEST_WAIT) {
            standIn->second.lastUse = ++uses_;
            return {standIn->second.raster, made};
        }
    }
    waiting_.erase(art->id());
    return {get(art, scale, scale, color), scale};
}

bool BitmapCache::prepare(const std::shared_ptr<const Artwork>& art, double scaleX, double scaleY,
                          const ColorTransform& color, std::size_t allowance,
                          const std::function<bool()>& more) {
    const Key key = keyOf(*art, scaleX, scaleY, color);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        // One that was painted and is hidden again, as when a pop-up has closed, is held apart once more,
        // so that it is there when the pop-up opens again.
        Entry& entry = found->second;
        entry.look = look_;
        const std::size_t bytes = entry.raster.image.bytes();
        if (!entry.ahead && entry.lastUse <= frameStart_ && aheadBytes_ + bytes <= allowance) {
            entry.ahead = true;
            bytes_ -= bytes;
            aheadBytes_ += bytes;
        }
        return true;
    }
    const double bytes = Matrix{scaleX, 0, 0, scaleY, 0, 0}.map(art->bounds()).area() * 4;
    if (static_cast<double>(aheadBytes_) + bytes > static_cast<double>(allowance)) {
        refused_ = true;
        return false;
    }
    // A mirrored bitmap is the upright one turned over. Art made of parts is laid down from them in a frame
    // that still has time once they are all made.
    if (!art->prepareParts(std::abs(scaleX), std::abs(scaleY), more) || !more()) {
        if (std::ranges::none_of(partlyMade_, [&](const auto& other) { return other.lock() == art; }))
            partlyMade_.emplace_back(art);
        return false;
    }
    // Its time is kept as that of any other, to tell what the same art at another size would cost a frame.
    const auto start = std::chrono::steady_clock::now();
    Raster raster = make(art, scaleX, scaleY, color);
    const double ms = msSince(start);
    aheadBytes_ += raster.image.bytes();
    entries_.try_emplace(key, Entry{std::move(raster), art, ++uses_, ms, true, look_});
    return true;
}

bool BitmapCache::endLookAhead() {
    bool freed = false;
    for (auto& [key, entry] : entries_) {
        if (!entry.ahead || entry.look == look_) continue;
        entry.ahead = false;
        aheadBytes_ -= entry.raster.image.bytes();
        bytes_ += entry.raster.image.bytes();
        grown_ = true;
        freed = true;
    }
    for (const std::weak_ptr<const Artwork>& art : std::exchange(partlyMade_, {})) {
        if (const auto alive = art.lock()) alive->dropParts();
    }
    ++look_;
    const bool refused = std::exchange(refused_, false);
    return freed && refused;
}

// A bitmap made ahead joins the others when it is first painted.
void BitmapCache::use(Entry& entry) {
    entry.lastUse = ++uses_;
    if (!std::exchange(entry.ahead, false)) return;
    aheadBytes_ -= entry.raster.image.bytes();
    bytes_ += entry.raster.image.bytes();
    grown_ = true;
}

bool BitmapCache::mayWait(const Artwork& art, double scaleX, double scaleY, const ColorTransform& color,
                          double budgetMs) {
    const Key key = keyOf(art, scaleX, scaleY, color);
    if (entries_.contains(key)) return false;
    const auto other = nearest(key);
    const double expected = other != entries_.end() ? expectedMs(*other, scaleX * scaleY) : 0;
    if (rasterMs_ + expected < budgetMs) return false;
    const auto since = waiting_.try_emplace(art.id(), frame_).first->second;
    return frame_ - since < LONGEST_WAIT;
}

// Making a bitmap takes time in proportion to its area, near enough, so one of the same art at another size
// tells how long a bitmap of `area` times the art's would take.
double BitmapCache::expectedMs(const std::pair<const Key, Entry>& other, double area) {
    const double made = static_cast<double>(other.first[7]) / SCALE_STEPS;
    return other.second.ms * std::abs(area) / (made * made);
}

// Of the bitmaps of the same art in the same colour, scaled alike both ways and not mirrored, the nearest in
// octaves. Shrinking a bitmap loses less than enlarging one, so smaller ones count as half as far again.
std::map<BitmapCache::Key, BitmapCache::Entry>::iterator BitmapCache::nearest(const Key& wanted) {
    constexpr double REACH = 2;  // Octaves.
    Key first = wanted;
    first[7] = first[8] = 1;
    const double scale = static_cast<double>(wanted[7]);
    auto best = entries_.end();
    double bestDistance = REACH;
    for (auto at = entries_.lower_bound(first);
         at != entries_.end() && std::equal(wanted.begin(), wanted.begin() + 7, at->first.begin()); ++at) {
        if (at->first[7] != at->first[8]) continue;
        const double octaves = std::log2(static_cast<double>(at->first[7]) / scale);
        const double distance = octaves < 0 ? -1.5 * octaves : octaves;
        if (distance <= bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

void BitmapCache::trim(std::size_t budget, std::unordered_set<std::uint64_t> shown) {
    budget_ = budget;
    shown_ = std::move(shown);
    frameStart_ = uses_;
    rasterMs_ = 0;
    ++frame_;
    // Art waits no longer than that, so an older record is of art that is no longer painted.
    std::erase_if(waiting_, [this](const auto& art) { return frame_ - art.second > LONGEST_WAIT; });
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
    // Those made ahead have an allowance of their own.
    std::multimap<std::pair<int, std::uint64_t>, Key> byAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.art.expired()) {
            byAge.emplace(std::pair{0, 0}, key);
        } else if (bytes_ > budget && !entry.ahead) {
            const int rank = entry.lastUse > frameStart_                           ? 3
                             : shown_.contains(static_cast<std::uint64_t>(key[0])) ? 2
                                                                                   : 1;
            byAge.emplace(std::pair{rank, entry.lastUse}, key);
        }
    }
    for (const auto& [age, key] : byAge) {
        if (age.first != 0 && bytes_ <= budget) break;
        const Entry entry = std::move(entries_.extract(key).mapped());
        const std::size_t bytes = entry.raster.image.bytes();
        (entry.ahead ? aheadBytes_ : bytes_) -= bytes;
        freed_ += bytes;
    }
}

}  // namespace fizzwick
