#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

class Clip;
class TextField;

/// A display object with children, back to front. Containers are what takes touches.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// When false, a touch on any child counts as a touch on this container.
    bool touchChildren = true;
    /// Mere artwork: touches on it are its parent's, though named clips inside still take their own.
    bool anonymous = false;
    /// Takes the place of the drawn shape for touches. It may be hidden.
    Watched<DisplayObject> hitArea;

    /// For itself and its children at once.
    void setTouchable(bool touchable) { touchEnabled = touchChildren = touchable; }

    /// Builds a child on top.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *child;
        addChild(std::move(child));
        return added;
    }
    /// Puts an object on top, taking it from its parent if it has one.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// The same for an object that some container owns already; one of its own children is raised to the top.
    void addChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, int index);
    /// The child lives at least until the current tick or event is over; keep the result to keep it longer.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    void removeAllChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& childAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// -1 for a stranger.
    int childIndex(const DisplayObject& child) const;

    // A path is instance names joined by dots; "parent" leads up. Unnamed groups on the way are looked
    // through.
    DisplayObject* findObject(std::string_view path) const;
    /// Null if there is no such clip at present.
    Clip* find(std::string_view path) const;
    /// These throw if there is none. The reference is good for as long as the child stays on its timeline.
    Clip& child(std::string_view path) const;
    TextField& textField(std::string_view path) const;
    template <class T>
    T& childAs(std::string_view path) const {
        auto* found = dynamic_cast<T*>(findObject(path));
        if (found == nullptr) failMissing(path);
        return *found;
    }

    /// Every clip below, each before its own children. Visiting may change the tree.
    std::vector<Clip*> clipsBelow() const;

    Rect boundsUnder(const Matrix& toSpace) const override;
    bool covers(Point local) const override;
    const Container* asContainer() const final { return this; }

protected:
    [[noreturn]] virtual void failMissing(std::string_view path) const;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace fizzwick
