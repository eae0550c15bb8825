#include "runtime/draw/DrawList.h"

#include "runtime/display/Container.h"
#include "runtime/draw/Box.h"

namespace fizzwick {
namespace {

/// What an object inherits from those above it.
struct Inherited {
    Matrix matrix;
    ColorTransform color;
    bool smooth = false;
    bool forMask = false;
};

// Snapping and filtering may each reach a pixel beyond the bounds.
constexpr double BLEED = 2;
constexpr double INVISIBLE = 0.5 / 255;

Rect boxOf(const DrawList& list) {
    Rect box;
    for (const DrawNode& node : list) box = box.united(node.box);
    return box;
}

void measure(DrawNode& node) {
    if (node.art) {
        const Rect box = node.matrix.map(node.art->bounds());
        node.box = box.empty() ? Rect{} : box.inflated(BLEED).roundedOut();
    } else {
        node.box =
            node.mask.empty() ? boxOf(node.members) : boxOf(node.members).intersected(boxOf(node.mask));
    }
}

void addObject(DrawList& list, const DisplayObject& object, const Inherited& above);

void addContent(DrawList& list, const DisplayObject& object, Inherited state) {
    state.smooth = state.smooth || object.smooth;
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) addObject(list, *child, state);
        return;
    }
    DrawNode node{object.artwork(), state.matrix, state.color, 1, state.smooth};
    if (!node.art) return;
    const auto* box = dynamic_cast<const Box*>(node.art.get());
    if (box != nullptr && !box->color() && !state.forMask) return;
    measure(node);
    if (!node.box.empty()) list.push_back(std::move(node));
}

void addObject(DrawList& list, const DisplayObject& object, const Inherited& above) {
    const double alpha = std::min(object.alpha + object.swing.alpha, 1.0);
    if (!object.visible || alpha < INVISIBLE) return;
    const Inherited state{above.matrix * object.matrix(), above.color * object.colorTransform, above.smooth,
                          above.forMask};
    if (alpha == 1 && !object.mask) return addContent(list, object, state);

    DrawNode group{.alpha = alpha};
    addContent(group.members, object, state);
    if (object.mask) {
        addContent(group.mask, *object.mask, {above.matrix * object.mask->matrix(), {}, above.smooth, true});
        if (group.mask.empty()) return;
    } else if (group.members.size() == 1) {
        group.members.front().alpha *= alpha;
        list.push_back(std::move(group.members.front()));
        return;
    }
    measure(group);
    if (!group.box.empty()) list.push_back(std::move(group));
}

}  // namespace

DrawList listContent(const DisplayObject& object, const Matrix& toPixels) {
    DrawList list;
    addContent(list, object, {toPixels});
    return list;
}

DrawList transformed(DrawList list, const Matrix& by) {
    for (DrawNode& node : list) {
        node.matrix = by * node.matrix;
        node.members = transformed(std::move(node.members), by);
        node.mask = transformed(std::move(node.mask), by);
        measure(node);
    }
    return list;
}

}  // namespace fizzwick
