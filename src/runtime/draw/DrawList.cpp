#include "runtime/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/display/Container.h"
#include "runtime/draw/Box.h"

namespace fizzwick {

bool isPicture(const DrawNode& group) {
    return !group.art && group.matrix != Matrix{};
}

namespace {

/// What an object inherits from those above it.
struct Inherited {
    Matrix matrix;
    ColorTransform color;
    bool smooth = false;
    bool forMask = false;
    bool foreseeing = false;  ///< Listing hidden art to make ahead: it is taken as opaque.
};

// Snapping and filtering may each reach a pixel beyond the bounds.
constexpr double BLEED = 2;
constexpr double INVISIBLE = 0.5 / 255;
// Beyond these sizes a picture turned and sized as one would look blurred or grainy; its parts are then
// painted one by one, as always.
constexpr double WHOLE_SMALLEST = 0.5;
constexpr double WHOLE_LARGEST = 1.25;

void measure(DrawNode& node) {
    if (node.art) {
        const Rect box = node.matrix.map(node.art->bounds());
        node.box = box.empty() ? Rect{} : box.inflated(BLEED).roundedOut();
    } else if (isPicture(node)) {
        const Rect box = node.matrix.map(boxOf(node.members));
        node.box = box.empty() ? Rect{} : box.inflated(BLEED).roundedOut();
    } else {
        node.box =
            node.mask.empty() ? boxOf(node.members) : boxOf(node.members).intersected(boxOf(node.mask));
    }
}

// Where an object painted whole would be listed at rest: upright, at its parent's size, and with its origin
// at the origin, so that its members' places stay the same however it moves. None if it is at rest already,
// or if a picture would not do. Hidden art made ahead is made for the picture whatever its size now: a body
// is often hidden shrunk, at the start of a tween that ends at its full size.
std::optional<Matrix> restFor(const DisplayObject& object, const Inherited& above) {
    const Matrix& parent = above.matrix;
    const bool upright = parent.a > 0 && parent.b == 0 && parent.c == 0 && parent.d > 0;
    if (!object.paintedWhole || object.mask || !upright) return std::nullopt;
    const Matrix own = object.matrix();
    if (own.a == 1 && own.b == 0 && own.c == 0 && own.d == 1) return std::nullopt;
    const double determinant = own.a * own.d - own.b * own.c;
    const double larger = std::max(std::hypot(own.a, own.b), std::hypot(own.c, own.d));
    const bool fits = determinant >= WHOLE_SMALLEST * WHOLE_SMALLEST && larger <= WHOLE_LARGEST;
    if (!fits && !above.foreseeing) return std::nullopt;
    return Matrix{parent.a, 0, 0, parent.d, 0, 0};
}

void addObject(DrawList& list, const DisplayObject& object, const Inherited& above);

// A body painted whole is at rest in its picture, so whatever says that it is changing size is for the
// picture.
enum class Own { Smoothness, NoSmoothness };

void addContent(DrawList& list, const DisplayObject& object, Inherited state, Own own = Own::Smoothness) {
    state.smooth = state.smooth || (own == Own::Smoothness && object.smooth);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) addObject(list, *child, state);
        return;
    }
    DrawNode node{object.artwork(), state.matrix, state.color, 1, state.smooth};
    if (!node.art) return;
    const auto* box = dynamic_cast<const Box*>(node.art.get());
    if (box != nullptr && !box->color() && !state.forMask) return;
    // Art listed to be made ahead is measured only as it is made, which may wait for a later frame.
    if (state.foreseeing) return list.push_back(std::move(node));
    measure(node);
    if (!node.box.empty()) list.push_back(std::move(node));
}

void addObject(DrawList& list, const DisplayObject& object, const Inherited& above) {
    const double alpha = above.foreseeing ? 1 : std::min(object.alpha + object.swing.alpha, 1.0);
    if (!object.visible || alpha < INVISIBLE) return;
    Inherited state{above.matrix * object.matrix(), above.color * object.colorTransform, above.smooth,
                    above.forMask, above.foreseeing};
    if (object.onWholePixels && state.matrix.b == 0 && state.matrix.c == 0) {
        state.matrix.tx = std::round(state.matrix.tx);
        state.matrix.ty = std::round(state.matrix.ty);
    }
    if (const std::optional<Matrix> rest = restFor(object, above)) {
        DrawNode picture{.matrix = state.matrix * rest->inverted(),
                         .alpha = alpha,
                         .body = reinterpret_cast<std::uintptr_t>(&object)};
        addContent(picture.members, object,
                   {*rest, state.color, above.smooth, state.forMask, state.foreseeing}, Own::NoSmoothness);
        measure(picture);
        if (!picture.box.empty() || state.foreseeing) list.push_back(std::move(picture));
        return;
    }
    if (alpha == 1 && !object.mask) return addContent(list, object, state);

    DrawNode group{.alpha = alpha};
    addContent(group.members, object, state);
    if (object.mask) {
        addContent(group.mask, *object.mask,
                   {above.matrix * object.mask->matrix(), {}, above.smooth, true, above.foreseeing});
        if (group.mask.empty()) return;
    } else if (group.members.size() == 1) {
        group.members.front().alpha *= alpha;
        list.push_back(std::move(group.members.front()));
        return;
    }
    measure(group);
    if (!group.box.empty() || state.foreseeing) list.push_back(std::move(group));
}

void addForeseen(DrawList& list, const DisplayObject& object, const Inherited& above) {
    Inherited state{above.matrix * object.matrix(), above.color * object.colorTransform, above.smooth, false,
                    true};
    if (!object.visible) {
        if (object.foreseen) addContent(list, object, state);
        return;
    }
    if (const Container* container = object.asContainer()) {
        state.smooth = state.smooth || object.smooth;
        const auto& children = container->children();
        std::for_each(children.rbegin(), children.rend(),
                      [&](const auto& child) { addForeseen(list, *child, state); });
    }
}

}  // namespace

DrawList listForeseen(const DisplayObject& root, const Matrix& toPixels) {
    DrawList list;
    if (const Container* container = root.asContainer()) {
        const auto& children = container->children();
        std::for_each(children.rbegin(), children.rend(),
                      [&](const auto& child) { addForeseen(list, *child, {toPixels}); });
    }
    return list;
}

Rect boxOf(std::span<const DrawNode> list) {
    Rect box;
    for (const DrawNode& node : list) box = box.united(node.box);
    return box;
}

DrawList listContent(const DisplayObject& object, const Matrix& toPixels) {
    DrawList list;
    addContent(list, object, {toPixels});
    return list;
}

namespace {

void addBeside(DrawList& into, const DrawList& list, const Rect& picture, const Rect& near) {
    for (const DrawNode& node : list) {
        if (!node.box.intersects(near)) continue;
        if (!node.box.intersects(picture)) {
            into.push_back(node);
        } else if (!node.art && !isPicture(node)) {
            addBeside(into, node.members, picture, near);
        }
    }
}

}  // namespace

DrawList listBeside(const DrawList& list, const Rect& picture) {
    DrawList beside;
    const Rect near{picture.x - picture.width, picture.y - picture.height, 3 * picture.width,
                    3 * picture.height};
    addBeside(beside, list, picture, near);
    return beside;
}

DrawList transformed(DrawList list, const Matrix& by) {
    for (DrawNode& node : list) {
        if (node.art || isPicture(node)) {
            node.matrix = by * node.matrix;
        } else {
            node.members = transformed(std::move(node.members), by);
            node.mask = transformed(std::move(node.mask), by);
        }
        measure(node);
    }
    return list;
}

}  // namespace fizzwick
