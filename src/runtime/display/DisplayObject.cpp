/*
 * Places an object by a stored placement plus a swing, and derives global matrices, bounds and
 * visibility by climbing the parents. The setters lead through one gate that shuts out the
 * timeline.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Runtime.h"
#include "runtime/draw/Artwork.h"

namespace fizzwick {

// Nothing clears the flag again, so a single setter call ends placing by timeline for good, for
// all five values.
Placement& DisplayObject::takeOver() {
    placedByCode_ = true;
    return placement_;
}

void DisplayObject::moveTo(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::placeByTimeline(const Placement& placement) {
    if (!placedByCode_) placement_ = placement;
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

bool DisplayObject::isShown() const {
    // The topmost ancestor must be the stage itself, so a visible object in a detached tree is not
    // shown.
    return visible && (parent_ != nullptr ? parent_->isShown() : this == &runtime().stage());
}

Matrix DisplayObject::matrix() const {
    // The swing's scale is relative: 0.1 on a scale of 2 gives 2.2.
    const double size = 1 + swing.scale;
    return Matrix::placement(x() + swing.x, y() + swing.y, rotation() + swing.rotation, scaleX() * size,
                             scaleY() * size);
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ != nullptr ? parent_->globalMatrix() * matrix() : matrix();
}

Rect DisplayObject::bounds(const DisplayObject& space) const {
    // Going straight up to an ancestor keeps whole numbers whole, which the stages' integer tests rely on.
    Matrix toSpace;
    for (const DisplayObject* object = this; object != &space; object = object->parent_) {
        // The climb passed the root, so the space is no ancestor; by now the matrix leads to
        // global coordinates, and the inverse leads from there into the space.
        if (object == nullptr) return boundsUnder(space.globalMatrix().inverted() * toSpace);
        toSpace = object->matrix() * toSpace;
    }
    return boundsUnder(toSpace);
}

Rect DisplayObject::boundsUnder(const Matrix& toSpace) const {
    const auto art = artwork();
    return toSpace.map(art ? art->bounds() : Rect{});
}

bool DisplayObject::covers(Point local) const {
    const auto art = artwork();
    return art && art->covers(local);
}

Connection DisplayObject::on(PointerType type, std::function<void(const PointerEvent&)> listener) {
    // Listeners of all types share one signal, and each filters for its own type.
    return pointerEvents_.connect([type, listener = std::move(listener)](const PointerEvent& event) {
        if (event.type == type) listener(event);
    });
}

}  // namespace fizzwick
