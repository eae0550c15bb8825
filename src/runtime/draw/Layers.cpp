#include "runtime/draw/Layers.h"

#include <utility>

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

void Layers::clear() {
    kept_.clear();
    bodies_.clear();
    bodiesAsked_.clear();
    asked_.clear();
    askedBefore_.clear();
}

}  // namespace fizzwick
