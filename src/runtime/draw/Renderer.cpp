#include "runtime/draw/Renderer.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Painter.h"

namespace fizzwick {
namespace {

constexpr std::size_t CACHE_FRAMES = 6;
constexpr std::size_t CACHE_FLOOR = 4U << 20U;
constexpr double TILE = 8;  // Damage is rounded to tiles, which keeps the region simple.

/// One piece of art in a frame: everything that decides its pixels, hashed, and where they are.
struct Stamp {
    std::uint64_t look = 0;
    Rect box;
};

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 29U);
}

std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> values) {
    for (const double value : values) hash = mix(hash, std::bit_cast<std::uint64_t>(value));
    return hash;
}

void stamp(const DrawList& list, std::uint64_t context, const Rect& within, std::vector<Stamp>& stamps) {
    for (const DrawNode& node : list) {
        const Rect box = node.box.intersected(within);
        if (box.empty()) continue;
        std::uint64_t look = mix(context, {node.alpha});
        if (node.art) {
            const Matrix& m = node.matrix;
            const ColorTransform& c = node.color;
            look = mix(mix(look, node.art->id() * 2 + (node.smooth ? 1 : 0)),
                       {m.a, m.b, m.c, m.d, m.tx, m.ty, c.redMultiplier, c.greenMultiplier, c.blueMultiplier,
                        c.redOffset, c.greenOffset, c.blueOffset});
            stamps.push_back({look, box});
            continue;
        }
        std::vector<Stamp> mask;
        stamp(node.mask, look, within, mask);
        for (const Stamp& part : mask) look = mix(look, part.look);
        stamp(node.members, look, box, stamps);
    }
}

class Region final {
public:
    void add(const Rect& rect) {
        const cairo_rectangle_int_t pixels = toPixels(rect);
        cairo_region_union_rectangle(region_.get(), &pixels);
    }

    bool touches(const Rect& rect) const {
        const cairo_rectangle_int_t pixels = toPixels(rect);
        return cairo_region_contains_rectangle(region_.get(), &pixels) != CAIRO_REGION_OVERLAP_OUT;
    }

    std::vector<Rect> rects() const {
        std::vector<Rect> all;
        for (int i = 0; i < cairo_region_num_rectangles(region_.get()); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region_.get(), i, &r);
            all.push_back({1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height});
        }
        return all;
    }

private:
    static cairo_rectangle_int_t toPixels(const Rect& r) {
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                static_cast<int>(r.height)};
    }

    std::unique_ptr<cairo_region_t, void (*)(cairo_region_t*)> region_{cairo_region_create(),
                                                                       cairo_region_destroy};
};

// Stamps that both frames have, in the same order, leave their pixels as they were. All others are damage.
Region damageBetween(const std::vector<Stamp>& before, const std::vector<Stamp>& after, const Rect& within) {
    Region damage;
    const auto add = [&](const Stamp& changed) {
        damage.add(Matrix::scaling(TILE)
                       .map(Matrix::scaling(1 / TILE).map(changed.box).roundedOut())
                       .intersected(within));
    };
    std::unordered_multimap<std::uint64_t, std::size_t> places;
    for (std::size_t i = 0; i < before.size(); ++i) places.emplace(before[i].look, i);

    std::size_t next = 0;
    for (const Stamp& current : after) {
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

}  // namespace

struct Renderer::State {
    BitmapCache cache;
    std::vector<Stamp> shown;
    bool valid = false;
};

Renderer::Renderer(const View& view)
    : view_(view), frame_(view.width, view.height), state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::setView(const View& view) {
    if (view == view_) return;
    view_ = view;
    frame_ = Image(view.width, view.height);
    state_ = std::make_unique<State>();
}

void Renderer::invalidate() {
    state_->valid = false;
}

std::size_t Renderer::cachedBytes() const {
    return state_->cache.bytes();
}

std::vector<Rect> Renderer::draw(const DisplayObject& root) {
    const Rect window{0, 0, 1.0 * frame_.width(), 1.0 * frame_.height()};
    const Rect picture = view_.toWindow.map(view_.area).rounded().intersected(window);

    const DrawList list = listContent(root, view_.toWindow);
    std::vector<Stamp> stamps;
    stamp(list, 0, picture, stamps);
    Region damage = damageBetween(state_->shown, stamps, picture);
    if (!std::exchange(state_->valid, true)) damage.add(window);
    state_->shown = std::move(stamps);

    std::vector<Rect> rects = damage.rects();
    if (rects.empty()) return rects;
    const Context cr = frame_.context();
    for (const Rect& rect : rects) addRect(cr.get(), rect);
    cairo_clip(cr.get());
    setColor(cr.get(), 0x000000);
    cairo_paint(cr.get());
    clipTo(cr.get(), picture);
    const auto wanted = [&](const Rect& box) {
        return box.intersects(picture) && damage.touches(box.intersected(picture));
    };
    Painter(cr.get(), state_->cache, view_.toWindow.a, wanted).paint(list);

    state_->cache.trim(CACHE_FLOOR +
                       CACHE_FRAMES * static_cast<std::size_t>(view_.toWindow.map(View::PAINTED).area()) * 4);
    return rects;
}

}  // namespace fizzwick
