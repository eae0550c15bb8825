#include "runtime/draw/Layers.h"

#include <algorithm>
#include <utility>

#include "runtime/draw/Cairo.h"

namespace fizzwick {

const Layers::Layer* Layers::find(std::uint64_t content) {
    asked_.insert(content);
    const auto found = kept_.find(content);
    return found == kept_.end() ? nullptr : &found->second;
}

bool Layers::worthKeeping(std::uint64_t content) {
    asked_.insert(content);
    return whole_ || askedBefore_.contains(content);
}

const Layers::Layer& Layers::keep(std::uint64_t content, Layer layer) {
    return kept_.insert_or_assign(content, std::move(layer)).first->second;
}

// A picture this frame has not asked for, such as that of a pop-up which changes as it fades in, is let go at
// the end of the frame anyway. Its memory serves the new picture: mapping a screen's worth anew costs more
// than clearing it, and the two are not held at once.
Image Layers::reuse(int width, int height) {
    const auto stale = std::ranges::find_if(kept_, [&](const auto& entry) {
        const Image& image = entry.second.image;
        return !asked_.contains(entry.first) && image.width() == width && image.height() == height;
    });
    if (stale == kept_.end()) return {width, height};
    Image image = std::move(stale->second.image);
    kept_.erase(stale);
    const Context cr = image.context();
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr.get());
    return image;
}

Layers::Body& Layers::body(std::uintptr_t id) {
    bodiesAsked_.insert(id);
    return bodies_[id];
}

void Layers::endFrame() {
    std::erase_if(kept_, [this](const auto& entry) { return !asked_.contains(entry.first); });
    std::erase_if(bodies_, [this](const auto& entry) { return !bodiesAsked_.contains(entry.first); });
    askedBefore_ = std::exchange(asked_, {});
    bodiesAsked_.clear();
}

}  // namespace fizzwick
