/*
 * Keeps the list of shared children and each child's back pointer in step, whatever adds, moves or
 * removes a child. Path lookups take one name at a time and hand the rest to the container they
 * reach, and the typed lookups are casts over that one search. Bounds and hit tests recurse
 * through the children, carrying a matrix down or a point inwards.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace fizzwick {
namespace {

// Direct children win over those inside anonymous groups, however early the group stands; groups
// are then searched in depth, in child order.
DisplayObject* named(const Container& container, std::string_view name) {
    for (const auto& child : container.children()) {
        if (child->name == name) return child.get();
    }
    for (const auto& child : container.children()) {
        const Container* group = child->asContainer();
        if (group == nullptr || !group->anonymous) continue;
        if (DisplayObject* found = named(*group, name)) return found;
    }
    return nullptr;
}

// An anonymous clip with several frames does not count, so "parent" stops there although a
// downward search looks through it.
bool isMereGroup(const Container& container) {
    const auto* clip = dynamic_cast<const Clip*>(&container);
    return container.anonymous && clip != nullptr && clip->totalFrames() == 1;
}

DisplayObject* above(const Container& container) {
    Container* parent = container.parent();
    while (parent != nullptr && isMereGroup(*parent)) parent = parent->parent();
    return parent;
}

void collectClips(const Container& container, std::vector<Clip*>& clips) {
    for (const auto& child : container.children()) {
        const Container* inner = child->asContainer();
        if (inner == nullptr) continue;
        if (auto* clip = dynamic_cast<Clip*>(child.get())) clips.push_back(clip);
        collectClips(*inner, clips);
    }
}

}  // namespace

// A child may outlive its container through another shared pointer, and must not point back to a
// dead parent.
Container::~Container() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    // Checked before anything changes, since a loop of shared pointers would never be freed.
    if (isWithin(*child)) throw std::logic_error("a container cannot hold itself");
    if (child->parent_ != nullptr) {
        // A child taken from another parent no longer follows a timeline; one merely raised within
        // this container still does.
        if (child->parent_ != this) child->placedByCode_ = true;
        std::erase(child->parent_->children_, child);
    }
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Container::addChild(DisplayObject& child) {
    const Container* owner = child.parent_;
    if (owner == nullptr)
        throw std::logic_error("nobody owns '" + child.name + "': add it by its shared_ptr");
    // The pointer is copied into the argument, so the child stays alive while it is erased from
    // its owner's list.
    addChild(owner->children_[owner->childIndex(child)]);
}

void Container::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) throw std::logic_error("'" + child.name + "' is not a child of '" + name + "'");
    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index is the final place, counted without the child: with A, B, C, moving A to 5 clamps
    // to 2 and gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0) return nullptr;
    auto removed = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    removed->parent_ = nullptr;
    // This keeps the child alive for callers that drop the result while still using their
    // reference.
    runtime().retire(removed);
    return removed;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, [](const auto& owned) { return owned.get(); });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// For "parent.door.knob" the parent looks up "door.knob", then the door looks up "knob". An empty
// step or a leaf midway gives null, and a child named "parent" cannot be reached by that name.
DisplayObject* Container::findObject(std::string_view path) const {
    const auto dot = path.find('.');
    const auto first = path.substr(0, dot);
    if (first.empty()) return nullptr;
    DisplayObject* found = first == "parent" ? above(*this) : named(*this, first);
    if (found == nullptr || dot == std::string_view::npos) return found;
    const Container* inner = found->asContainer();
    return inner != nullptr ? inner->findObject(path.substr(dot + 1)) : nullptr;
}

Clip* Container::find(std::string_view path) const {
    return dynamic_cast<Clip*>(findObject(path));
}

Clip& Container::child(std::string_view path) const {
    return childAs<Clip>(path);
}

TextField& Container::textField(std::string_view path) const {
    return childAs<TextField>(path);
}

void Container::failMissing(std::string_view path) const {
    throw std::logic_error("'" + name + "' has no child '" + std::string(path) + "' of that kind");
}

std::vector<Clip*> Container::clipsBelow() const {
    std::vector<Clip*> clips;
    collectClips(*this, clips);
    return clips;
}

Rect Container::boundsUnder(const Matrix& toSpace) const {
    Rect all = toSpace.map(Rect{});
    for (const auto& child : children_) {
        // The child's matrix applies first, then the way from this container to the target space.
        const Rect one = child->boundsUnder(toSpace * child->matrix());
        if (!one.empty()) all = all.united(one);
    }
    return all;
}

bool Container::covers(Point local) const {
    return std::ranges::any_of(
        children_, [&](const auto& child) { return child->covers(child->matrix().inverted().map(local)); });
}

}  // namespace fizzwick
