/*
 * Poses a jointed figure from a definition and an acting, both constant. The parent's timeline
 * calls act with a frame, which picks the cycle, and step advances the puppet's own clock; both
 * end in arrange. That starts each bone at rest, adds the weighted bends and looks of the
 * overlays, multiplies matrices down from the parent bones, and sorts parts and props by depth.
 * Until the first act, step does nothing.
 */
#include "runtime/display/Puppet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"

namespace fizzwick {
namespace {

constexpr int BLINK_PERIOD = 83;
constexpr int BLINK_TICKS = 3;
constexpr int FADE_TICKS = 4;

template <class T>
const T* lookUp(const PuppetDef::Table<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second.get();
}

struct WeightedKey {
    const Overlay* overlay;
    double weight;
};

// The four keys round a moment with their weights on a looping spline, which passes through every key without
// stopping there. The second is the key last passed.
std::array<WeightedKey, 4> keysAround(const Cycle& cycle, double time) {
    using Key = std::map<double, Overlay>::const_iterator;
    // There must be at least one key, as stepping before the first or after the last wraps round.
    // In a cycle of 10 ticks, -3 wraps to 7.
    const auto& keys = cycle.keys;
    const auto before = [&](Key key) { return std::prev(key == keys.begin() ? keys.end() : key); };
    const auto after = [&](Key key) { return std::next(key) == keys.end() ? keys.begin() : std::next(key); };
    const auto wrapped = [&](double ticks) { return ticks - std::floor(ticks / cycle.ticks) * cycle.ticks; };

    const auto from = before(keys.upper_bound(wrapped(time)));
    const auto to = after(from);
    // Between keys at 8 and 2 in a cycle of 10 the gap is 4, so time 9 gives 0.25. A lone key is
    // its own neighbour, and without the test its gap of 0 would be divided by.
    const double t = from == to ? 0 : wrapped(time - from->first) / wrapped(to->first - from->first);
    const double arrived = t * t * (3 - 2 * t);
    const double leaving = t * (1 - t) * (1 - t) / 2;
    const double arriving = t * t * (1 - t) / 2;
    // The weights add up to 1 for any t; halfway they are -0.0625, 0.5625, 0.5625 and -0.0625.
    return {{{&before(from)->second, -leaving},
             {&from->second, 1 - arrived + arriving},
             {&to->second, arrived + leaving},
             {&after(to)->second, -arriving}}};
}

}  // namespace

/// Placed by a whole matrix, since a turned limb of a squashed body is sheared.
template <class Base>
class Puppet::Jointed : public Base {
public:
    Matrix joint;

    // The placement and swing play no part here, so the usual setters do not move a part or a held
    // prop.
    Matrix matrix() const override { return joint; }
};

class Puppet::Part final : public Jointed<Shape> {
public:
    void wear(const WornLook& look) {
        // Spares looking up the drawing again when the look is as before.
        if (look.showsAs(worn_)) return;
        worn_ = look;
        const auto text = [](const std::string* value) { return value == nullptr ? std::string() : *value; };
        const Paint paint{text(look.fill), text(look.color), text(look.line)};
        setArtwork(look.art != nullptr ? runtime().library.drawing(*look.art, paint) : nullptr);
    }

private:
    WornLook worn_;  ///< Its strings lie in the puppet's definition, which outlives every part.
};

class Puppet::Held final : public Jointed<Clip> {
public:
    explicit Held(std::shared_ptr<const ClipDef> def) {
        // Being anonymous lets path lookups from the puppet find named objects inside the prop.
        anonymous = true;
        load(std::move(def));
    }
};

// Parts are made in bone order, so that a bone's number is its index in parts_. An offbeat of zero
// or more starts the ticks between 3 and 65, past one blink and at least 18 ticks before the next.
Puppet::Puppet(std::shared_ptr<const Acting> acting)
    : acting_(std::move(acting)),
      def_(*acting_->puppet),
      ticks_(acting_->offbeat % (BLINK_PERIOD - 20) + BLINK_TICKS) {
    smooth = true;
    for (std::size_t i = 0; i < def_.bones.size(); ++i) {
        parts_.push_back(std::make_shared<Part>());
        addChild(parts_.back());
    }
}

void Puppet::act(int frame) {
    const std::string& cycleName = acting_->cycle.reachedAt(frame);
    const Cycle* cycle = lookUp(def_.cycles, cycleName);
    // While the cycle stays the same its clock runs on across frames. A name without a cycle gives
    // null, which fades out the old one.
    if (cycle != running_.cycle) {
        const double start = cycleName == "idle" ? acting_->offbeat : 0;
        fading_ = std::exchange(running_, {cycle, start, start});
        // At the first act, or while stopped, the new cycle takes over at once. frame_ is set only
        // afterwards because this test asks whether there was an earlier act.
        fadeTicksLeft_ = frame_ && isPlaying() ? FADE_TICKS - 1 : 0;
    }
    frame_ = frame;
    arrange();
}

void Puppet::step() {
    if (!frame_) return;
    ++ticks_;
    fadeTicksLeft_ = std::max(fadeTicksLeft_ - 1, 0);
    running_.time += acting_->speed.reachedAt(*frame_);
    // Going by the shared tick count makes all idlers move on the same ticks, so the others repaint nothing.
    if (running_.cycle != nullptr && runtime().tickCount() % running_.cycle->every == 0)
        running_.shownTime = running_.time;
    arrange();
}

// Bends add up, whereas looks are laid one over another, so the order of the calls decides which
// look wins.
void Puppet::applyOverlays(std::vector<Joint>& joints) const {
    const int frame = frame_.value_or(1);
    const std::string& view = acting_->view.reachedAt(frame);
    const bool blinking = isBlinking();

    const auto apply = [&](const std::map<int, Overlay::Change>& changes, double weight, bool withLook) {
        for (const auto& [bone, change] : changes) {
            joints[bone].bend = joints[bone].bend + change.bend * weight;
            if (withLook) change.look.layOver(joints[bone].look);
        }
    };
    const auto applyOne = [&](const Overlay* overlay, double weight, bool withLook) {
        if (overlay == nullptr) return;
        apply(overlay->bones, weight, withLook);
        if (blinking) apply(overlay->blink, weight, withLook);
    };
    // For "wave" seen from "left", "wave" applies first and "wave@left" on top; names missing from
    // the table are skipped.
    const auto applyNamed = [&](const PuppetDef::Overlays& table, const std::string& name, double weight,
                                bool withLook) {
        applyOne(lookUp(table, name), weight, withLook);
        if (!view.empty()) applyOne(lookUp(table, name + '@' + view), weight, withLook);
    };
    const auto applyCycle = [&](const Running& running, double weight, bool withLook) {
        if (running.cycle == nullptr || weight == 0) return;
        const auto keys = keysAround(*running.cycle, running.shownTime);
        // All four keys bend the bones, but looks cannot be blended and come from the key last
        // passed.
        for (const WeightedKey& key : keys)
            applyOne(key.overlay, key.weight * weight, withLook && &key == &keys[1]);
    };

    const std::string& face = acting_->face.reachedAt(frame);
    applyOne(lookUp(def_.faces, face), 1, true);
    applyOne(lookUp(def_.views, view), 1, true);
    // Comes after the view, so that a face drawn for this view has the last word over it.
    if (!view.empty()) applyOne(lookUp(def_.faces, face + '@' + view), 1, true);
    for (const std::string& costume : acting_->costumes.reachedAt(frame))
        applyNamed(def_.costumes, costume, 1, true);

    const auto pose = acting_->pose.blendAt(frame);
    // At a share of 0.25 the bends mix 0.75 to 0.25 and the looks are still the old pose's; from
    // 0.5 on they are the new one's.
    applyNamed(def_.poses, pose.from, 1 - pose.share, pose.share < 0.5);
    if (pose.share != 0) applyNamed(def_.poses, pose.to, pose.share, pose.share >= 0.5);

    // Runs 3/4, 2/4, 1/4, 0 over a change, with the new cycle taking the rest.
    const double faded = static_cast<double>(fadeTicksLeft_) / FADE_TICKS;
    applyCycle(fading_, faded, false);
    applyCycle(running_, 1 - faded, true);
    for (const auto& [bone, bend] : acting_->bends) joints[bone].bend = joints[bone].bend + bend.at(frame);
}

// Each matrix is worked out once and kept, so all bends must be final before the first call. A
// parent may come later in the list than its child, but parents must not form a loop.
const Matrix& Puppet::matrixOf(std::vector<Joint>& joints, int bone) const {
    Joint& joint = joints[bone];
    if (!joint.matrix) {
        const int parent = def_.bones[bone].parent;
        joint.matrix = parent < 0 ? joint.bend.matrix() : matrixOf(joints, parent) * joint.bend.matrix();
    }
    return *joint.matrix;
}

Puppet::Held* Puppet::hold(int bone, const Prop& prop) {
    std::shared_ptr<Held>& held = held_[bone];
    // A prop with the same definition keeps its clip, which plays on. The exchange empties the
    // slot first, while the old pointer keeps the clip alive through its removal.
    if (held != nullptr && held->definition() != prop.clip.get()) removeChild(*std::exchange(held, nullptr));
    if (held == nullptr && prop.clip != nullptr) {
        held = std::make_shared<Held>(prop.clip);
        addChild(held);
    }
    return held.get();
}

bool Puppet::isBlinking() const {
    return ticks_ % BLINK_PERIOD < BLINK_TICKS;
}

Puppet::Moment Puppet::moment() const {
    return {.frame = frame_.value_or(1),
            .blinking = isBlinking(),
            .cycle = running_.cycle,
            .shownTime = running_.shownTime,
            .fadingCycle = fading_.cycle,
            .fadingTime = fading_.shownTime,
            .fadeTicksLeft = fadeTicksLeft_};
}

void Puppet::arrange() {
    const Moment now = moment();
    // The acting and definition never change, so equal moments would give the same arrangement.
    if (arranged_ == now) return;
    arranged_ = now;
    std::vector<Joint>& joints = joints_;
    joints.clear();
    // Goes from general to particular: the puppet's paint, the acting's line, then the bone's own
    // look.
    for (const PuppetDef::Bone& bone : def_.bones) {
        joints.push_back({bone.rest});
        def_.paint.layOver(joints.back().look);
        if (acting_->line) joints.back().look.line = &*acting_->line;
        bone.look.layOver(joints.back().look);
    }
    applyOverlays(joints);

    std::vector<std::pair<double, DisplayObject*>>& stack = stack_;
    stack.clear();
    for (int bone = 0; bone < std::ssize(joints); ++bone) {
        const Matrix& matrix = matrixOf(joints, bone);
        const double z = joints[bone].look.z;
        if (const auto track = acting_->props.find(bone); track != acting_->props.end()) {
            const Prop& prop = track->second.reachedAt(frame_.value_or(1));
            if (Held* held = hold(bone, prop)) {
                // An upright prop follows the bone's position but not its turn or size.
                held->joint =
                    (prop.upright ? Matrix::translation(matrix.tx, matrix.ty) : matrix) * prop.offset;
                // Entered before the bone's part, so at equal depth the prop lies beneath it.
                stack.emplace_back(prop.z.value_or(z), held);
            }
        }
        Part& part = *parts_[bone];
        part.joint = matrix;
        part.wear(joints[bone].look);
        stack.emplace_back(z, &part);
    }
    // By depth, bones with the same depth in their order. Depths seldom change, so the stack is nearly in
    // order and an insertion sort does little work and needs no memory.
    for (auto entry = stack.begin(); entry != stack.end(); ++entry) {
        const auto place = std::upper_bound(stack.begin(), entry, entry->first,
                                            [](double z, const auto& other) { return z < other.first; });
        std::rotate(place, entry, std::next(entry));
    }
    // Places below i are already final, and each move shifts only later children. From A, B, C to
    // C, A, B takes a single move.
    for (int i = 0; i < std::ssize(stack); ++i) {
        if (&childAt(i) != stack[i].second) setChildIndex(*stack[i].second, i);
    }
}

}  // namespace fizzwick
