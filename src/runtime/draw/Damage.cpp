#include "runtime/draw/Damage.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Look.h"

namespace fizzwick {
namespace {

constexpr double TILE = 8;  // Damage is rounded to tiles, which keeps the region simple.

void stamp(std::span<const DrawNode> list, std::uint64_t context, const Rect& within,
           std::vector<Stamp>& stamps) {
    for (const DrawNode& node : list) {
        const Rect box = node.box.intersected(within);
        if (box.empty()) continue;
        if (node.art) {
            stamps.push_back({artLook(node, context), box});
            continue;
        }
        std::uint64_t look = mix(context, groupLook(node));
        if (isPicture(node)) {
            // Members are stamped where they lie in the picture, and a change shows where the picture's
            // pixels that it reaches land.
            const std::size_t first = stamps.size();
            stamp(node.members, look, node.matrix.inverted().map(box).inflated(1), stamps);
            for (auto part = stamps.begin() + static_cast<std::ptrdiff_t>(first); part != stamps.end();
                 ++part)
                part->box = node.matrix.map(part->box).inflated(1).roundedOut().intersected(box);
            continue;
        }
        std::vector<Stamp> mask;
        stamp(node.mask, look, within, mask);
        for (const Stamp& part : mask) look = mix(look, part.look);
        stamp(node.members, look, box, stamps);
    }
}

cairo_rectangle_int_t toPixels(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

}  // namespace

Region::Region() : region_(cairo_region_create(), cairo_region_destroy) {}

void Region::add(const Rect& rect) {
    const cairo_rectangle_int_t pixels = toPixels(rect);
    cairo_region_union_rectangle(region_.get(), &pixels);
}

bool Region::touches(const Rect& rect) const {
    const cairo_rectangle_int_t pixels = toPixels(rect);
    return cairo_region_contains_rectangle(region_.get(), &pixels) != CAIRO_REGION_OVERLAP_OUT;
}

double Region::area() const {
    double total = 0;
    for (const Rect& rect : rects()) total += rect.area();
    return total;
}

std::vector<Rect> Region::rects() const {
    std::vector<Rect> all;
    for (int i = 0; i < cairo_region_num_rectangles(region_.get()); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_.get(), i, &r);
        all.push_back({1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height});
    }
    return all;
}

Region damageBetween(std::span<const Stamp> before, std::span<const Stamp> after, const Rect& within,
                     LargeChange* large) {
    Region damage;
    std::size_t at = 0;  // Where in `after` the stamp being added stands, or would have stood.
    const auto add = [&](const Stamp& changed) {
        const Rect box = Matrix::scaling(TILE)
                             .map(Matrix::scaling(1 / TILE).map(changed.box).roundedOut())
                             .intersected(within);
        damage.add(box);
        if (large != nullptr && large->at == after.size() && box.area() >= large->area) large->at = at;
    };
    if (large != nullptr) large->at = after.size();
    std::unordered_multimap<std::uint64_t, std::size_t> places;
    for (std::size_t i = 0; i < before.size(); ++i) places.emplace(before[i].look, i);

    std::size_t next = 0;
    for (; at < after.size(); ++at) {
        const Stamp& current = after[at];
        std::size_t match = before.size();
        for (auto [place, end] = places.equal_range(current.look); place != end; ++place) {
            if (place->second >= next) match = std::min(match, place->second);
        }
        if (match == before.size()) {
            add(current);
            continue;
        }
        for (; next < match; ++next) add(before[next]);
        ++next;
    }
    for (; next < before.size(); ++next) add(before[next]);
    return damage;
}

Stamps stampAll(const DrawList& list, const Rect& picture) {
    Stamps stamps;
    for (const DrawNode& node : list) {
        const std::size_t first = stamps.all.size();
        stamp({&node, 1}, 0, picture, stamps.all);
        std::uint64_t hash = mix(stamps.prefix.back(), 1);
        for (std::size_t i = first; i < stamps.all.size(); ++i) hash = mix(hash, stamps.all[i].look);
        stamps.prefix.push_back(hash);
        stamps.ends.push_back(stamps.all.size());
    }
    return stamps;
}

}  // namespace fizzwick
