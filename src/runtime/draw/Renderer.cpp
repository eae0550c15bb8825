#include "runtime/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Look.h"
#include "runtime/draw/Painter.h"
#include "runtime/draw/Underlay.h"

namespace fizzwick {
namespace {

constexpr std::size_t CACHE_FRAMES = 6;
constexpr std::size_t CACHE_FLOOR = 4U << 20U;
constexpr double TILE = 8;  // Damage is rounded to tiles, which keeps the region simple.
// Damage over this share of the picture is worth a picture of the steady nodes beneath it.
constexpr double UNDERLAY_DAMAGE = 0.25;
// Frames that a larger run of nodes must have stood still before the picture beneath is made again to hold
// them, so that a run that only pauses now and then does not cost a picture each time.
constexpr std::size_t UNDERLAY_PATIENCE = 4;

/// One piece of art in a frame: everything that decides its pixels, hashed, and where they are.
struct Stamp {
    std::uint64_t look = 0;
    Rect box;
};

void stamp(std::span<const DrawNode> list, std::uint64_t context, const Rect& within,
           std::vector<Stamp>& stamps) {
    for (const DrawNode& node : list) {
        const Rect box = node.box.intersected(within);
        if (box.empty()) continue;
        if (node.art) {
            stamps.push_back({artLook(node, context), box});
            continue;
        }
        std::uint64_t look = mix(context, {node.alpha});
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

    double area() const {
        double total = 0;
        for (const Rect& rect : rects()) total += rect.area();
        return total;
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

/// This frame's stamps, and a hash for each run of whole nodes from the start of the list.
struct Stamps {
    std::vector<Stamp> all;
    std::vector<std::uint64_t> prefix{0};
};

Stamps stampAll(const DrawList& list, const Rect& picture) {
    Stamps stamps;
    for (const DrawNode& node : list) {
        const std::size_t first = stamps.all.size();
        stamp({&node, 1}, 0, picture, stamps.all);
        std::uint64_t hash = mix(stamps.prefix.back(), 1);
        for (std::size_t i = first; i < stamps.all.size(); ++i) hash = mix(hash, stamps.all[i].look);
        stamps.prefix.push_back(hash);
    }
    return stamps;
}

void collectArt(const DrawList& list, std::unordered_set<std::uint64_t>& art) {
    for (const DrawNode& node : list) {
        if (node.art) art.insert(node.art->id());
        collectArt(node.members, art);
        collectArt(node.mask, art);
    }
}

std::unordered_set<std::uint64_t> artIn(const DrawList& list) {
    std::unordered_set<std::uint64_t> art;
    collectArt(list, art);
    return art;
}

}  // namespace

struct Renderer::State {
    BitmapCache cache;
    Stamps shown;
    std::deque<std::size_t> shared;  ///< Leading nodes that each recent frame shared with the one before.
    Underlay underlay;
    Layers layers;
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
    state_->underlay.drop();
    state_->layers.clear();
}

std::size_t Renderer::cachedBytes() const {
    return state_->cache.bytes();
}

std::vector<Rect> Renderer::draw(const DisplayObject& root) {
    const Rect window{0, 0, 1.0 * frame_.width(), 1.0 * frame_.height()};
    const Rect picture = view_.toWindow.map(view_.area).rounded().intersected(window);
    State& state = *state_;

    const DrawList list = listContent(root, view_.toWindow);
    Stamps stamps = stampAll(list, picture);
    Region damage = damageBetween(state.shown.all, stamps.all, picture);
    if (!std::exchange(state.valid, true)) damage.add(window);
    state.shared.push_front(sharedNodes(state.shown.prefix, stamps.prefix));
    if (state.shared.size() > UNDERLAY_PATIENCE) state.shared.pop_back();
    const auto steadyOver = [&](std::size_t frames) {
        return *std::min_element(state.shared.begin(),
                                 state.shared.begin() + std::min(frames, state.shared.size()));
    };
    state.shown = std::move(stamps);

    std::vector<Rect> rects = damage.rects();
    if (rects.empty()) return rects;
    // Where all is repainted anyway, a picture of what lies beneath costs little more than painting it.
    const bool whole = damage.area() >= picture.area();
    std::size_t beneath = state.underlay.holds(state.shown.prefix);
    const std::size_t steady = beneath == 0 || whole ? steadyOver(2) : steadyOver(UNDERLAY_PATIENCE);
    if (steady > beneath && state.shared.size() > 1 && damage.area() > UNDERLAY_DAMAGE * picture.area()) {
        state.underlay.capture(list, steady, state.shown.prefix, picture, state.cache, view_.toWindow.a,
                               frame_.width(), frame_.height());
        beneath = steady;
    }

    state.layers.beginFrame(whole);
    const Context cr = frame_.context();
    for (const Rect& rect : rects) addRect(cr.get(), rect);
    cairo_clip(cr.get());
    if (beneath > 0) {
        state.underlay.paintInto(cr.get());
    } else {
        setColor(cr.get(), 0x000000);
        cairo_paint(cr.get());
    }
    clipTo(cr.get(), picture);
    const auto wanted = [&](const Rect& box) {
        return box.intersects(picture) && damage.touches(box.intersected(picture));
    };
    Painter(cr.get(), state.cache, view_.toWindow.a, wanted, &state.layers)
        .paint(std::span(list).subspan(beneath));
    state.layers.endFrame();

    state.cache.trim(
        CACHE_FLOOR + CACHE_FRAMES * static_cast<std::size_t>(view_.toWindow.map(View::PAINTED).area()) * 4,
        artIn(list));
    return rects;
}

}  // namespace fizzwick
