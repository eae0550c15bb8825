#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"
#include "runtime/input/PointerEvent.h"

namespace fizzwick {

class Artwork;
class Container;

/// Position, turn and size of an object within its parent.
struct Placement {
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< Degrees, clockwise.
    double scaleX = 1;
    double scaleY = 1;
};

/// A decorative movement on top of the placement, unseen by code that reads positions.
struct Swing {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 0;
    double alpha = 0;
};

/// Anything in the display tree. Its parent owns it.
class DisplayObject {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    bool visible = true;
    double alpha = 1;
    ColorTransform colorTransform;
    Swing swing;
    /// It is drawn between pixels from bitmaps at hand: for jointed parts, and for whatever is changing size.
    bool smooth = false;
    /// While it is turned or sized, its content is painted upright at its own size and that picture turned
    /// and sized as one. For a body of many large parts, such as a pop-up, that is far cheaper, and a little
    /// softer.
    bool paintedWhole = false;
    /// It stands on whole pixels, so that all it holds moves by the same whole number of them and a frame
    /// can be made from the last one moved: for a stage while it pans.
    bool onWholePixels = false;
    /// While hidden, the bitmaps of its art are made ahead in frames with time to spare, so that it shows
    /// without a stall: for a pop-up.
    bool foreseen = false;
    /// When false, touches on its own picture go to what lies beneath, or failing that to its parent.
    bool touchEnabled = true;
    /// It shows only where the mask has ink. The mask is not in the tree; it is placed in the parent's
    /// coordinates.
    std::shared_ptr<DisplayObject> mask;

    void show() { visible = true; }
    void hide() { visible = false; }

    // Once code has set any of these, the parent's timeline no longer places the object.
    double x() const { return placement_.x; }
    double y() const { return placement_.y; }
    Point position() const { return {x(), y()}; }
    double rotation() const { return placement_.rotation; }
    double scaleX() const { return placement_.scaleX; }
    double scaleY() const { return placement_.scaleY; }
    void setX(double x) { takeOver().x = x; }
    void setY(double y) { takeOver().y = y; }
    void moveTo(double x, double y);
    void moveTo(Point to) { moveTo(to.x, to.y); }
    void moveBy(double dx, double dy) { moveTo(x() + dx, y() + dy); }
    void setRotation(double degrees) { takeOver().rotation = degrees; }
    void setScaleX(double scale) { takeOver().scaleX = scale; }
    void setScaleY(double scale) { takeOver().scaleY = scale; }
    void setScale(double scale);
    /// What a timeline calls instead of the setters above.
    void placeByTimeline(const Placement& placement);

    Container* parent() const { return parent_; }
    /// Nothing happens without a parent.
    void removeFromParent();
    /// True for the object itself too.
    bool isWithin(const DisplayObject& ancestor) const;
    /// It is in the runtime's tree, and neither it nor an ancestor is hidden.
    bool isShown() const;

    /// From its own coordinates to its parent's.
    virtual Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().map(local); }
    Point globalToLocal(Point global) const { return globalMatrix().inverted().map(global); }

    /// Bounds take in hidden children. These are in its own coordinates.
    Rect bounds() const { return boundsUnder({}); }
    Rect bounds(const DisplayObject& space) const;
    Rect globalBounds() const { return boundsUnder(globalMatrix()); }
    virtual Rect boundsUnder(const Matrix& toSpace) const;
    /// Size in the parent's coordinates.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }

    // Hit tests take stage coordinates and ignore visibility.
    bool hitTestBox(Point global) const { return globalBounds().contains(global); }
    bool hitTestShape(Point global) const { return covers(globalToLocal(global)); }
    bool hitTestObject(const DisplayObject& other) const {
        return globalBounds().intersects(other.globalBounds());
    }
    /// Whether its drawn shape covers a point of its own coordinates.
    virtual bool covers(Point local) const;

    Connection on(PointerType type, std::function<void(const PointerEvent&)> listener);
    void dispatch(const PointerEvent& event) const { pointerEvents_.emit(event); }

    const Lifetime& lifetime() const { return lifetime_; }
    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return lifetime_.guard(std::move(callback));
    }

    /// What a leaf of the tree draws; null for containers.
    virtual std::shared_ptr<const Artwork> artwork() const { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }

private:
    friend class Container;

    Placement& takeOver();

    Container* parent_ = nullptr;
    Placement placement_;
    bool placedByCode_ = false;
    Signal<const PointerEvent&> pointerEvents_;
    Lifetime lifetime_;
};

}  // namespace fizzwick
