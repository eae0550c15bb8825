#include "runtime/draw/Underlay.h"

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Painter.h"

namespace fizzwick {

std::size_t Underlay::holds(const std::vector<std::uint64_t>& prefix) const {
    return count_ > 0 && count_ < prefix.size() && prefix[count_] == key_ ? count_ : 0;
}

void Underlay::capture(std::span<const DrawNode> list, std::size_t count,
                       const std::vector<std::uint64_t>& prefix, const Rect& picture, BitmapCache& cache,
                       double unit, int width, int height) {
    if (!image_ || image_->width() != width || image_->height() != height) image_.emplace(width, height);
    const Context cr = image_->context();
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    setColor(cr.get(), 0x000000);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    clipTo(cr.get(), picture);
    Painter(cr.get(), cache, unit, [&](const Rect& box) {
        return box.intersects(picture);
    }).paint(list.first(count));
    count_ = count;
    key_ = prefix[count];
}

void Underlay::paintInto(cairo_t* cr) const {
    const SavedState saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image_->surface(), 0, 0);
    cairo_paint(cr);
}

std::size_t sharedNodes(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after) {
    std::size_t shared = 0;
    while (shared + 1 < std::min(before.size(), after.size()) && before[shared + 1] == after[shared + 1])
        ++shared;
    return shared;
}

}  // namespace fizzwick
