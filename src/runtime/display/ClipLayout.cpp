// How a clip's children follow its timeline.

#include "runtime/Runtime.h"
#include "runtime/assets/ClipDef.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Puppet.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace fizzwick {
namespace {

/// Sways its parent. It is a clip of its own so that whatever pauses a scene's clips pauses the swaying too.
class Swayer final : public Clip {
public:
    explicit Swayer(const Sway& sway) : sway_(sway) {}

private:
    void step() override {
        ++ticks_;
        if (runtime().tickCount() % sway_.every == 0) parent()->swing = sway_.at(ticks_);
    }

    const Sway sway_;  // A copy: the clip that it sways may be carried off and outlive its parent's timeline.
    int ticks_ = 0;
};

// Drawings and texts stay leaves unless they have to do what only a clip can.
bool needsClip(const ChildDef& child) {
    return child.sway || child.hit || (!child.name.empty() && !child.text);
}

std::shared_ptr<DisplayObject> makeLeaf(const ChildDef& child) {
    if (child.text) return std::make_shared<TextField>(child.text->words, child.text->style);
    return std::make_shared<Shape>(child.art.start);
}

// Only animated properties are written again, so that what code has set on the others stays.
void animate(DisplayObject& object, const ChildDef& child, int frame, bool fresh) {
    const Motion& motion = child.motion;
    const int age = frame - child.spanAt(frame)->first;
    object.placeByTimeline(motion.placementAt(frame, age));
    if (!child.acting && motion.changesSize()) object.smooth = motion.isChangingSize(frame, age);
    if (fresh || motion.alpha.animated()) object.alpha = motion.alpha.at(frame);
    if (fresh || motion.visible.animated()) object.visible = motion.visible.reachedAt(frame);
    if (fresh || motion.bright.animated() || motion.tinted.animated())
        object.colorTransform = motion.colorAt(frame);
    if (child.acting) static_cast<Puppet&>(object).act(frame);
    if (child.art.animated()) {
        const Container* wrapper = object.asContainer();
        DisplayObject* leaf =
            wrapper != nullptr && wrapper->numChildren() > 0 ? &wrapper->childAt(0) : &object;
        if (auto* shape = dynamic_cast<Shape*>(leaf)) shape->setArtwork(child.art.reachedAt(frame));
    }
}

}  // namespace

std::shared_ptr<DisplayObject> Clip::build(const std::shared_ptr<const ClipDef>& owner,
                                           const ChildDef& child) {
    std::shared_ptr<Clip> clip;
    bool hasClass = false;
    if (child.acting) {
        clip = std::make_shared<Puppet>(std::shared_ptr<const Acting>(owner, child.acting.get()));
    } else if (child.clip != nullptr) {
        clip = runtime().classes.make(child.clip->className);
        hasClass = clip != nullptr;
        if (!hasClass) clip = std::make_shared<Clip>();
    } else if (needsClip(child)) {
        clip = std::make_shared<Clip>();
        clip->addChild(makeLeaf(child));
    }
    if (clip) {
        clip->anonymous = child.name.empty() && !hasClass;
        clip->touchChildren = clip->touchChildren && child.touch;
    }

    std::shared_ptr<DisplayObject> object = clip ? clip : makeLeaf(child);
    object->name = child.name;
    object->touchEnabled = object->touchEnabled && child.touch;
    object->paintedWhole = child.whole;
    if (child.mask) object->mask = std::make_shared<Shape>(child.mask);
    return object;
}

void Clip::furnish(DisplayObject& object, const ChildDef& child) {
    auto* clip = dynamic_cast<Clip*>(&object);
    if (clip == nullptr) return;
    if (child.clip != nullptr) clip->load(child.clip);
    if (child.hit) clip->hitArea = &clip->add<Shape>(*child.hit);
    if (child.sway) {
        clip->add<Swayer>(*child.sway);
        clip->smooth = clip->smooth || child.sway->reach.scale != 0 || child.sway->reach.rotation != 0 ||
                       child.sway->spinPeriod != 0;
        clip->swing = child.sway->at(0);
    }
    clip->onPlaced();
}

void Clip::layOut() {
    std::vector<std::pair<DisplayObject*, const ChildDef*>> newcomers;
    const DisplayObject* below = nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const ChildDef& child = def_->children[i];
        Slot& slot = slots_[i];
        // What code has removed or carried off is no longer ours, and is not built again.
        DisplayObject* object = slot.object && slot.object->parent() == this ? slot.object.get() : nullptr;

        if (child.spanAt(frame_) == nullptr) {
            if (object != nullptr) removeChild(*object);
            slot = {};
            continue;
        }
        const bool fresh = !slot.filled;
        if (fresh) {
            const auto built = build(def_, child);
            object = built.get();
            addChild(built);
            setChildIndex(*object, below != nullptr ? childIndex(*below) + 1 : 0);
            slot = {true, object};
            newcomers.emplace_back(object, &child);
        }
        if (object == nullptr) continue;
        animate(*object, child, frame_, fresh);
        below = object;
    }
    // Content comes last, so that first-frame scripts find their parent and siblings in place. Such a script
    // may jump away from a later newcomer, which is then gone before it was ever furnished.
    for (const auto& [object, child] : newcomers) {
        if (object->parent() != nullptr) furnish(*object, *child);
    }
}

}  // namespace fizzwick
