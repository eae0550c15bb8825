#include "runtime/draw/Layers.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "runtime/draw/Cairo.h"

namespace fizzwick {
namespace {

constexpr std::size_t SPARE_IMAGES = 3;

}  // namespace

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

Layers::Body& Layers::body(std::uintptr_t id) {
    bodiesAsked_.insert(id);
    return bodies_[id];
}

Image Layers::blank(int width, int height) {
    blanksAsked_ = true;
    const auto found = std::ranges::find_if(
        spare_, [&](const Image& image) { return image.width() == width && image.height() == height; });
    if (found == spare_.end()) return {width, height};
    Image image = std::move(*found);
    spare_.erase(found);
    std::memset(image.data(), 0, image.bytes());
    cairo_surface_mark_dirty(image.surface());
    return image;
}

void Layers::letGo(Image image) {
    spare_.push_back(std::move(image));
    if (spare_.size() > SPARE_IMAGES) spare_.erase(spare_.begin());
}

// Spare images are kept only while bodies are being painted whole.
void Layers::endFrame() {
    const bool painting = std::exchange(blanksAsked_, false);
    for (auto entry = kept_.begin(); entry != kept_.end();) {
        if (asked_.contains(entry->first)) {
            ++entry;
            continue;
        }
        if (painting) letGo(std::move(entry->second.image));
        entry = kept_.erase(entry);
    }
    if (!painting) spare_.clear();
    std::erase_if(bodies_, [this](const auto& entry) { return !bodiesAsked_.contains(entry.first); });
    askedBefore_ = std::exchange(asked_, {});
    bodiesAsked_.clear();
}

void Layers::clear() {
    kept_.clear();
    spare_.clear();
    bodies_.clear();
    bodiesAsked_.clear();
    asked_.clear();
    askedBefore_.clear();
}

}  // namespace fizzwick
