/*
 * Finds the object under a point by searching the display tree from front to back, then sends
 * pointer events along that object's line of ancestors. Press, move and release all go through one
 * path: find the target, record its chain, send the rolls, then dispatch from the innermost object
 * outwards. The chain kept from the last event is what decides who has been left or entered.
 * Leaving and cancelling roll to an empty chain, so every object still in the old one gets a
 * roll-out.
 */
#include "runtime/input/Pointer.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

struct Hit {
    enum class Kind {
        Nothing,
        Refused,  ///< Only things that refuse touches are there; whatever lies beneath comes first.
        Artwork,  ///< A picture that belongs to the nearest enclosing taker.
        Taken,
    };

    Kind kind = Kind::Nothing;
    DisplayObject* taker = nullptr;
};

Hit probe(DisplayObject& object, Point inParent, Point global);

Hit probeChildren(const Container& container, Point local, Point global) {
    const bool ownsArtwork = container.touchEnabled && !container.hitArea;
    Hit result;
    // The last child lies in front, so the search runs backwards and the first decisive hit wins.
    for (int i = container.numChildren() - 1; i >= 0; --i) {
        const Hit hit = probe(container.childAt(i), local, global);
        if (hit.kind == Hit::Kind::Nothing) continue;
        if (hit.kind == Hit::Kind::Taken && container.touchChildren) return hit;
        // With touchChildren off, a child's own claim also ends up here and counts as this
        // container's artwork. If the container cannot own it, the hit counts as refused and the
        // search goes on beneath.
        if (hit.kind != Hit::Kind::Refused && ownsArtwork) return {Hit::Kind::Artwork};
        result.kind = Hit::Kind::Refused;
    }
    return result;
}

Hit probe(DisplayObject& object, Point inParent, Point global) {
    if (!object.visible) return {};
    // The mask is placed in the parent's space, like the object itself, so both start from
    // inParent.
    if (object.mask && !object.mask->covers(object.mask->matrix().inverted().map(inParent))) return {};
    const Point local = object.matrix().inverted().map(inParent);

    const Container* container = object.asContainer();
    if (container == nullptr) {
        if (!object.covers(local)) return {};
        return {object.touchEnabled ? Hit::Kind::Artwork : Hit::Kind::Refused};
    }

    Hit hit = probeChildren(*container, local, global);
    if (hit.kind == Hit::Kind::Taken) return hit;
    // A child that takes the touch has already won; otherwise the hit area alone decides, whatever
    // the children's artwork covers.
    if (container->hitArea) {
        hit.kind = container->hitArea->hitTestShape(global) ? Hit::Kind::Artwork : Hit::Kind::Nothing;
    }
    if (hit.kind == Hit::Kind::Nothing) return hit;
    if (!container->touchEnabled) return {Hit::Kind::Refused};
    // An anonymous container passes the hit up, so that an enclosing container with a name can
    // become the taker.
    return container->anonymous ? hit : Hit{Hit::Kind::Taken, &object};
}

std::vector<Watched<DisplayObject>> chainFrom(DisplayObject& target) {
    std::vector<Watched<DisplayObject>> chain;
    for (DisplayObject* object = &target; object != nullptr; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

bool holds(const std::vector<Watched<DisplayObject>>& chain, const DisplayObject* object) {
    return std::ranges::any_of(chain, [&](const auto& link) { return link.get() == object; });
}

}  // namespace

DisplayObject& Pointer::targetAt(Point position) {
    Container& stage = runtime().stage();
    const Hit hit = probe(stage, position, position);
    return hit.taker != nullptr ? *hit.taker : stage;
}

void Pointer::press(Point position) {
    down_ = true;
    deliver(PointerType::Press, position);
}

void Pointer::move(Point position) {
    deliver(PointerType::Move, position);
}

void Pointer::release(Point position) {
    down_ = false;
    deliver(PointerType::Release, position);
}

void Pointer::leave() {
    const Runtime::Turn turn;
    down_ = false;
    rollTo({});
}

void Pointer::cancel() {
    const Runtime::Turn turn;
    down_ = false;
    rollTo({}, true);
}

void Pointer::deliver(PointerType type, Point position) {
    const Runtime::Turn turn;
    position_ = position;
    DisplayObject& target = targetAt(position);
    // The chain is fixed before any handler runs, so a handler that moves objects about does not
    // change who hears this event.
    const auto chain = chainFrom(target);
    rollTo(chain);
    for (const auto& object : chain) {
        if (object) object->dispatch({type, &target, position});
    }
}

void Pointer::rollTo(const std::vector<Watched<DisplayObject>>& chain, bool cancelled) {
    // Replaced before any dispatch, so an event raised by a handler compares with the new chain.
    // Going from button A to its sibling B, only A gets a roll-out and only B a roll-over; their
    // shared ancestors get neither.
    const auto before = std::exchange(over_, chain);
    for (const auto& object : before) {
        if (object && !holds(chain, object.get()))
            object->dispatch({PointerType::RollOut, object.get(), position_, cancelled});
    }
    // Reversed, so that ancestors are entered before what they contain.
    for (const auto& object : std::vector(chain.rbegin(), chain.rend())) {
        if (object && !holds(before, object.get()))
            object->dispatch({PointerType::RollOver, object.get(), position_});
    }
}

}  // namespace fizzwick
