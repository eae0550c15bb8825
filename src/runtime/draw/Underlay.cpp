/*
 * Keeps an image of the lowest nodes of a draw list, along with their count, stamps and prefix
 * hash. Capturing or copying fills the image, and later frames compare their stamps with the
 * remembered ones to find which regions to paint again. Each path that changes the pixels ends by
 * remembering the stamps they now match, since the next comparison relies on that.
 */
#include "runtime/draw/Underlay.h"

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Painter.h"

namespace fizzwick {

void Underlay::refresh(std::span<const DrawNode> list, const Stamps& stamps, const Rect& picture,
                       BitmapCache& cache, double unit) {
    // The prefix hash at `count_` covers all the nodes held, so one equal hash spares comparing
    // the stamps one by one.
    if (holds(stamps) == 0 || stamps.prefix[count_] == key_) return;
    const Region changed = damageBetween(stamps_, stamps.first(count_), picture);
    paint(list.first(count_), picture, cache, unit, &changed);
    remember(stamps);
}

void Underlay::capture(std::span<const DrawNode> list, std::size_t count, const Stamps& stamps,
                       const Rect& picture, BitmapCache& cache, double unit, int width, int height) {
    const bool fits = image_ && image_->width() == width && image_->height() == height;
    const std::size_t held = fits ? holds(stamps) : 0;
    // Nodes can be laid on top but not taken off. Holding 5 with 8 wanted, it mends those 5 and
    // paints nodes 5 to 7; holding 8 with 5 wanted, it starts again.
    if (held == 0 || held > count) {
        if (!fits) image_.emplace(width, height);
        paint(list.first(count), picture, cache, unit, nullptr);
    } else {
        // What it holds already need only be mended, with the rest laid over it.
        refresh(list, stamps, picture, cache, unit);
        const Context cr = image_->context();
        clipTo(cr.get(), picture);
        Painter(cr.get(), cache, unit, [&](const Rect& box) {
            return box.intersects(picture);
        }).paint(list.subspan(held, count - held));
    }
    // Set only now, because `refresh` above works on the old count, and before `remember`, which
    // reads the new one.
    count_ = count;
    remember(stamps);
}

void Underlay::copy(const Image& shown, std::span<const DrawNode> list, std::size_t count,
                    const Stamps& stamps, const Region& changed, const Rect& picture, BitmapCache& cache,
                    double unit) {
    if (!image_ || image_->width() != shown.width() || image_->height() != shown.height())
        image_.emplace(shown.width(), shown.height());
    {
        // The source operator replaces the old pixels outright, so nothing of the earlier picture
        // shows through.
        const Context cr = image_->context();
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), shown.surface(), 0, 0);
        cairo_paint(cr.get());
    }
    if (changed.area() > 0) paint(list.first(count), picture, cache, unit, &changed);
    cairo_surface_flush(image_->surface());
    count_ = count;
    remember(stamps);
}

void Underlay::paint(std::span<const DrawNode> list, const Rect& picture, BitmapCache& cache, double unit,
                     const Region* within) {
    const Context cr = image_->context();
    if (within != nullptr) {
        for (const Rect& rect : within->rects()) addRect(cr.get(), rect);
        cairo_clip(cr.get());
    }
    // Black goes down before the clip to `picture`, so a full repaint also blackens what lies
    // outside it.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    setColor(cr.get(), 0x000000);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    clipTo(cr.get(), picture);
    // Nodes whose boxes miss the picture or the damage are skipped.
    Painter(cr.get(), cache, unit, [&](const Rect& box) {
        return box.intersects(picture) && (within == nullptr || within->touches(box.intersected(picture)));
    }).paint(list);
}

void Underlay::remember(const Stamps& stamps) {
    key_ = stamps.prefix[count_];
    const std::span<const Stamp> held = stamps.first(count_);
    stamps_.assign(held.begin(), held.end());
}

// An image must exist already, from `capture` or `copy`.
void Underlay::paintInto(cairo_t* cr) const {
    const SavedState saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image_->surface(), 0, 0);
    cairo_paint(cr);
}

std::size_t sharedNodes(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after) {
    std::size_t shared = 0;
    // Entry k stands for the first k nodes, so entry 0 is not compared: {s, a, b, c} and {s, a, b,
    // d} share 2. Empty lists give 0.
    while (shared + 1 < std::min(before.size(), after.size()) && before[shared + 1] == after[shared + 1])
        ++shared;
    return shared;
}

}  // namespace fizzwick
