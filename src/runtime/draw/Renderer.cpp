#include "runtime/draw/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <span>
#include <unordered_set>
#include <utility>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Damage.h"
#include "runtime/draw/Painter.h"
#include "runtime/draw/Underlay.h"

namespace fizzwick {
namespace {

// The bitmaps kept: this many frames' worth, and a little more for a tiny window.
constexpr std::size_t CACHE_FRAMES = 6;
constexpr std::size_t CACHE_FLOOR = 1U << 20U;
// Damage over this share of the picture is worth a picture of the steady nodes beneath it.
constexpr double UNDERLAY_DAMAGE = 0.25;
// The picture beneath is copied from the last frame and mended, rather than painted whole, where the two
// differ over less than this share of the picture.
constexpr double UNDERLAY_MENDED = 0.5;
// Frames that a larger run of nodes must have stood still before the picture beneath is made again to hold
// them, so that a run that only pauses now and then does not cost a picture each time.
constexpr std::size_t UNDERLAY_PATIENCE = 4;
// Pop-ups and new bitmaps make and drop images of a few megabytes frame after frame. This many frames' worth
// of their memory is kept at hand, which spares the system much of the work of mapping it again; more would
// cost memory that a small window cannot spare beside the bitmaps made ahead.
constexpr std::size_t FREED_FRAMES = 1;
// From a frame of this size, memory for one more is kept ready, and art just beyond the picture is made
// ahead. A smaller frame's pictures are mapped in a millisecond or two and its bitmaps made in a third of the
// time, and a small window has little memory to spare.
constexpr std::size_t LARGE_FRAME = 4U << 20U;
// A frame this damaged may be the last one moved, as when a stage pans; the move is made when it leaves less
// than this share of the damage to paint.
constexpr double SCROLL_DAMAGE = 0.5;
constexpr double SCROLL_GAIN = 0.7;
// A frame drawn in less than this makes bitmaps ahead for what will soon show, up to it.
constexpr double SPARE_MS = 6;
// A scene whose frames all take longer than that, as a menu may on a large screen, still makes bitmaps ahead
// after this many such frames: a bitmap or so, up to this time.
constexpr std::uint64_t STARVED_FRAMES = 4;
constexpr double STARVED_SPARE_MS = 14;
// Once nothing is left to make ahead, a look now and then is enough.
constexpr std::uint64_t SETTLED_FRAMES = 24;
constexpr std::size_t AHEAD_FRAMES = 2;  // Frame buffers' worth of bitmaps made ahead, at most.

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

// Moves the pixels within `area` by whole pixels `by`, leaving those it uncovers as they were.
void scrollPixels(const Image& image, const Rect& area, Point by) {
    const Rect to = Rect{area.x + by.x, area.y + by.y, area.width, area.height}.intersected(area);
    if (to.empty()) return;
    cairo_surface_flush(image.surface());
    const auto stride = static_cast<std::ptrdiff_t>(image.stride());
    const auto width = static_cast<std::size_t>(to.width) * 4;
    const auto row = [&](int y) {
        unsigned char* line = image.data() + y * stride;
        std::memmove(
            line + static_cast<std::ptrdiff_t>(to.x) * 4,
            line - static_cast<std::ptrdiff_t>(by.y) * stride + static_cast<std::ptrdiff_t>(to.x - by.x) * 4,
            width);
    };
    const auto top = static_cast<int>(to.y);
    const auto bottom = static_cast<int>(to.bottom());
    // Rows are moved in the order that reads each before it is written over.
    if (by.y > 0) {
        for (int y = bottom - 1; y >= top; --y) row(y);
    } else {
        for (int y = top; y < bottom; ++y) row(y);
    }
    cairo_surface_mark_dirty(image.surface());
}

// The node whose art the stamp at `stamp` shows.
std::size_t nodeHolding(const Stamps& stamps, std::size_t stamp) {
    return static_cast<std::size_t>(std::upper_bound(stamps.ends.begin(), stamps.ends.end(), stamp) -
                                    stamps.ends.begin()) -
           1;
}

}  // namespace

struct Renderer::State {
    BitmapCache cache;
    Stamps shown;
    Stamps last;             ///< Those of the frame before.
    bool holdsLast = false;  ///< Whether the frame holds that one just as it was listed, with no stand-ins.
    std::deque<std::size_t> shared;  ///< Leading nodes that each recent frame shared with the one before.
    Underlay underlay;
    Layers layers;
    std::vector<Rect> standIns;  ///< Painted last frame from bitmaps of another size.
    bool valid = false;
    std::uint64_t frame = 0;
    std::uint64_t nextLookAhead = 0;  ///< The frame from which bitmaps are made ahead again.
    std::uint64_t busyFrames = 0;     ///< In a row, that were due to look ahead and had no time to spare.
};

Renderer::Renderer(const View& view) : Renderer(view, Image(view.width, view.height)) {}

Renderer::Renderer(const View& view, Image frame)
    : view_(view), frame_(std::move(frame)), state_(std::make_unique<State>()) {
    Image::keepFreed(FREED_FRAMES * frame_.bytes());
}

Renderer::~Renderer() = default;

void Renderer::setView(const View& view, Image frame) {
    view_ = view;
    frame_ = std::move(frame);
    Image::keepFreed(FREED_FRAMES * frame_.bytes());
    state_ = std::make_unique<State>();
}

// The pictures of groups are kept, as bitmaps are: they depend only on what they show, not on the last frame.
// The picture of the bottom of the list is not used for the repaint, but it is kept for the frames after.
void Renderer::invalidate() {
    state_->valid = false;
}

std::size_t Renderer::paintedBytes() const {
    return static_cast<std::size_t>(view_.toWindow.map(View::PAINTED).area()) * 4;
}

std::size_t Renderer::cachedBytes() const {
    return state_->cache.bytes();
}

// What this frame must repaint, once the last frame has been moved, if that saves painting.
Region Renderer::damageSince(const Stamps& stamps, const Rect& picture, bool fresh, LargeChange& large,
                             bool& moved) {
    State& state = *state_;
    Region damage = damageBetween(state.shown.all, stamps.all, picture, &large);
    state.holdsLast = !fresh && state.standIns.empty();
    Point scrolled;
    if (fresh) {
        damage.add({0, 0, 1.0 * frame_.width(), 1.0 * frame_.height()});
    } else if (damage.area() >= SCROLL_DAMAGE * picture.area()) {
        if (const std::optional<Point> by =
                scrollBetween(state.shown.all, stamps.all, SCROLL_DAMAGE * picture.area())) {
            Region left = damageScrolled(state.shown.all, stamps.all, *by, picture);
            if (left.area() < SCROLL_GAIN * damage.area()) {
                scrollPixels(frame_, picture, *by);
                moved = true;
                damage = std::move(left);
                scrolled = *by;
                state.underlay.drop();
                state.holdsLast = false;
            }
        }
    }
    for (const Rect& box : std::exchange(state.standIns, {})) {
        damage.add(box.intersected(picture));
        damage.add(Rect{box.x + scrolled.x, box.y + scrolled.y, box.width, box.height}.intersected(picture));
    }
    return damage;
}

// How many of the list's first nodes are copied from the picture beneath, which is made, mended or let go.
std::size_t Renderer::holdBeneath(const DrawList& list, const Region& damage, const Rect& picture, bool fresh,
                                  const LargeChange& large) {
    State& state = *state_;
    // The fewest and the most leading nodes that the last few frames shared.
    const auto recent = [&](std::size_t frames) {
        const auto count = static_cast<std::ptrdiff_t>(std::min(frames, state.shared.size()));
        const auto [fewest, most] = std::minmax_element(state.shared.begin(), state.shared.begin() + count);
        return std::pair{*fewest, *most};
    };
    // Where all is repainted anyway, a picture of what lies beneath costs little more than painting it.
    const bool whole = damage.area() >= picture.area();
    std::size_t beneath = fresh ? 0 : state.underlay.holds(state.shown);
    const std::size_t steady = recent(beneath == 0 || whole ? 2 : UNDERLAY_PATIENCE).first;
    // What lies under a large change, such as a dimmer fading over the stage, is worth a picture even while
    // parts of it move: the picture is mended where they do.
    const std::size_t under = nodeHolding(state.shown, large.at);
    const std::size_t held = std::max(steady, large.at < state.shown.all.size() ? under : 0);
    // A picture that holds nodes changing frame after frame, with no large change above them, saves nothing.
    // One that holds the large change itself, such as a pop-up fading out over a picture made while it
    // stood still, would be painted again nearly whole each frame: it is made anew beneath the change.
    const bool holdsLarge = large.at < state.shown.all.size() && under < beneath;
    if (holdsLarge || (beneath > held && recent(UNDERLAY_PATIENCE).second < beneath)) {
        state.underlay.drop();
        beneath = 0;
    }
    const double unit = view_.toWindow.a;
    if (fresh) return 0;  // Such a picture would hold nothing that this frame does not paint anyway.
    if (held > beneath && state.shared.size() > 1 && damage.area() > UNDERLAY_DAMAGE * picture.area()) {
        // When a pop-up opens over a still scene, the last frame already shows most of what lies beneath: a
        // copy of it, mended where it showed something else, costs a fraction of painting it all again.
        if (state.holdsLast) {
            const Region changed = damageBetween(state.last.all, state.shown.first(held), picture);
            if (changed.area() < UNDERLAY_MENDED * picture.area()) {
                state.underlay.copy(frame_, list, held, state.shown, changed, picture, state.cache, unit);
                return held;
            }
        }
        state.underlay.capture(list, held, state.shown, picture, state.cache, unit, frame_.width(),
                               frame_.height());
        return held;
    }
    if (beneath > 0) state.underlay.refresh(list, state.shown, picture, state.cache, unit);
    return beneath;
}

Renderer::Drawn Renderer::draw(const DisplayObject& root) {
    const auto begun = clock_();
    const DrawList list = listContent(root, view_.toWindow);
    const std::uint64_t made = state_->cache.made();
    Drawn drawn = paint(list);
    cairo_surface_flush(frame_.surface());  // The frame may be read by others, such as a window.
    // New art is the sign of a new scene or pop-up, whose hidden parts may soon show: the first frame with
    // time to spare, this one too, looks ahead again.
    if (state_->cache.made() != made) state_->nextLookAhead = std::min(state_->nextLookAhead, state_->frame);
    const bool ahead = std::isfinite(rasterBudgetMs_) && makeAhead(root, list, begun);
    if (!drawn.repainted.empty() || ahead)
        state_->cache.trim(CACHE_FLOOR + CACHE_FRAMES * paintedBytes(), artIn(list));
    return drawn;
}

// A frame with time to spare makes the bitmaps of what is hidden now and will soon show, and then of what
// lies just beyond the picture.
bool Renderer::makeAhead(const DisplayObject& root, const DrawList& shown,
                         std::chrono::steady_clock::time_point begun) {
    State& state = *state_;
    if (state.frame++ < state.nextLookAhead) return false;
    const double until = state.busyFrames >= STARVED_FRAMES ? STARVED_SPARE_MS : SPARE_MS;
    const auto spare = [this, begun, until] {
        return std::chrono::duration<double, std::milli>(clock_() - begun).count() < until;
    };
    if (!spare()) {
        ++state.busyFrames;
        return false;
    }
    state.busyFrames = 0;
    const std::size_t before = state.cache.bytes();
    const std::size_t allowance = AHEAD_FRAMES * paintedBytes();
    const double unit = view_.toWindow.a;
    const auto lookedAhead = [&] {
        if (!prepareBitmaps(listForeseen(root, view_.toWindow), state.cache, unit, allowance, spare))
            return false;
        if (frame_.bytes() < LARGE_FRAME) return true;
        // The pictures that a pop-up or a fade needs are the frame's size, and the first memory of that size
        // costs the system several times what memory let go and taken again does. It is made ready over a few
        // frames, after what is about to show. Art beside the picture then takes its place in the cache with
        // the rest, so that it never keeps what is foreseen from being held apart.
        return Image::keepReady(frame_.width(), frame_.height()) &&
               cacheBitmaps(listBeside(shown, stageArea()), state.cache, unit, spare);
    };
    if (lookedAhead()) {
        // Room made for art that found none, as when a pop-up that may open no more gives way to one that
        // will, is used at once.
        state.nextLookAhead = state.cache.endLookAhead() ? state.frame : state.frame + SETTLED_FRAMES;
    }
    return state.cache.bytes() != before;
}

// The pixels of the frame that show the stage.
Rect Renderer::stageArea() const {
    const Rect window{0, 0, 1.0 * frame_.width(), 1.0 * frame_.height()};
    return view_.toWindow.map(view_.area).rounded().intersected(window);
}

Renderer::Drawn Renderer::paint(const DrawList& list) {
    const Rect picture = stageArea();
    State& state = *state_;

    Stamps stamps = stampAll(list, picture);
    const bool fresh = !std::exchange(state.valid, true);
    LargeChange large{.area = UNDERLAY_DAMAGE * picture.area()};
    bool moved = false;
    const Region damage = damageSince(stamps, picture, fresh, large, moved);
    state.shared.push_front(sharedNodes(state.shown.prefix, stamps.prefix));
    if (state.shared.size() > UNDERLAY_PATIENCE) state.shared.pop_back();
    state.last = std::exchange(state.shown, std::move(stamps));

    Drawn drawn{.repainted = damage.rects(), .moved = moved ? std::optional(picture) : std::nullopt};
    const std::vector<Rect>& rects = drawn.repainted;
    if (rects.empty()) return drawn;
    const std::size_t beneath = holdBeneath(list, damage, picture, fresh, large);

    state.layers.beginFrame(damage.area() >= picture.area());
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
    const Painter::Pace pace{rasterBudgetMs_, state.standIns};
    Painter(cr.get(), state.cache, view_.toWindow.a, wanted, &state.layers,
            std::isfinite(rasterBudgetMs_) ? &pace : nullptr)
        .paint(std::span(list).subspan(beneath));
    state.layers.endFrame();
    return drawn;
}

}  // namespace fizzwick
