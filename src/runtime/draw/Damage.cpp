#include "runtime/draw/Damage.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Look.h"

namespace fizzwick {
namespace {

constexpr double TILE = 8;  // Damage is rounded to tiles, which keeps the region simple.

// `context` and `shape` are the look and the shape of the groups around the list.
void stamp(std::span<const DrawNode> list, std::uint64_t context, std::uint64_t shape, const Rect& within,
           std::vector<Stamp>& stamps) {
    for (const DrawNode& node : list) {
        const Rect box = node.box.intersected(within);
        if (box.empty()) continue;
        if (node.art) {
            stamps.push_back({artLook(node, context), artShape(node, shape), box, node.box});
            continue;
        }
        std::uint64_t look = mix(context, groupLook(node));
        std::uint64_t outline = mix(shape, groupShape(node));
        if (isPicture(node)) {
            // Members are stamped where they lie in the picture, and a change shows where the picture's
            // pixels that it reaches land.
            const std::size_t first = stamps.size();
            stamp(node.members, look, outline, node.matrix.inverted().map(box).inflated(1), stamps);
            for (auto part = stamps.begin() + static_cast<std::ptrdiff_t>(first); part != stamps.end();
                 ++part) {
                part->whole = node.matrix.map(part->whole).inflated(1).roundedOut();
                part->box = node.matrix.map(part->box).inflated(1).roundedOut().intersected(box);
            }
            continue;
        }
        std::vector<Stamp> mask;
        stamp(node.mask, look, outline, within, mask);
        for (const Stamp& part : mask) {
            look = mix(look, part.look);
            outline = mix(outline, part.shape);
        }
        stamp(node.members, look, outline, box, stamps);
    }
}

Rect moved(const Rect& r, Point by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

// Stamps that match only where both their shapes and their whole boxes, moved by `by`, do.
std::vector<Stamp> keyedByPlace(std::span<const Stamp> stamps, Point by) {
    std::vector<Stamp> keyed;
    keyed.reserve(stamps.size());
    for (const Stamp& stamp : stamps) {
        const Rect whole = moved(stamp.whole, by);
        keyed.push_back({mix(stamp.shape, {whole.x, whole.y, whole.width, whole.height}), 0,
                         moved(stamp.box, by), whole});
    }
    return keyed;
}

cairo_rectangle_int_t toPixels(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

}  // namespace

Region::Region() : region_(cairo_region_create(), cairo_region_destroy) {}

void Region::add(const Rect& rect) {
    if (rect.empty()) return;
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

std::optional<Point> scrollBetween(std::span<const Stamp> before, std::span<const Stamp> after,
                                   double least) {
    const auto key = [](const Stamp& stamp) {
        return mix(stamp.shape, {stamp.whole.width, stamp.whole.height});
    };
    std::unordered_multimap<std::uint64_t, Point> earlier;
    std::unordered_set<std::uint64_t> looks;
    for (const Stamp& stamp : before) {
        earlier.emplace(key(stamp), Point{stamp.whole.x, stamp.whole.y});
        looks.insert(stamp.look);
    }
    // Each piece of art found again at its size votes for how far it moved, by how much of it is seen. Art
    // still where it was has no vote: in a row of like stripes or dots, each would vote for every step
    // between them, a pan that is not there and that costs more to find than a still pop-up costs to paint.
    std::map<std::pair<double, double>, double> votes;
    for (const Stamp& stamp : after) {
        if (looks.contains(stamp.look)) continue;
        for (auto [place, end] = earlier.equal_range(key(stamp)); place != end; ++place) {
            const Point by{stamp.whole.x - place->second.x, stamp.whole.y - place->second.y};
            if (by.x != 0 || by.y != 0) votes[{by.x, by.y}] += stamp.box.area();
        }
    }
    const auto best = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
    if (best == votes.end() || best->second < least) return std::nullopt;
    return Point{best->first.first, best->first.second};
}

Region damageScrolled(std::span<const Stamp> before, std::span<const Stamp> after, Point by,
                      const Rect& within) {
    Region damage = damageBetween(keyedByPlace(before, by), keyedByPlace(after, {}), within);
    const Rect kept = moved(within, by).intersected(within);
    if (kept.empty()) {
        damage.add(within);
        return damage;
    }
    if (kept.left() > within.left())
        damage.add(Rect::fromEdges(within.left(), within.top(), kept.left(), within.bottom()));
    if (kept.right() < within.right())
        damage.add(Rect::fromEdges(kept.right(), within.top(), within.right(), within.bottom()));
    if (kept.top() > within.top())
        damage.add(Rect::fromEdges(within.left(), within.top(), within.right(), kept.top()));
    if (kept.bottom() < within.bottom())
        damage.add(Rect::fromEdges(within.left(), kept.bottom(), within.right(), within.bottom()));
    return damage;
}

Stamps stampAll(const DrawList& list, const Rect& picture) {
    Stamps stamps;
    for (const DrawNode& node : list) {
        const std::size_t first = stamps.all.size();
        stamp({&node, 1}, 0, 0, picture, stamps.all);
        std::uint64_t hash = mix(stamps.prefix.back(), 1);
        for (std::size_t i = first; i < stamps.all.size(); ++i) hash = mix(hash, stamps.all[i].look);
        stamps.prefix.push_back(hash);
        stamps.ends.push_back(stamps.all.size());
    }
    return stamps;
}

}  // namespace fizzwick
