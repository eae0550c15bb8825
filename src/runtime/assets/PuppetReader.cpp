/*
 * Builds a puppet from YAML, starting from a copy of the one it is `like` or from nothing.
 * readPuppet reads the bones first, since poses, faces, views, costumes and cycles refer to them
 * by index, and PuppetReader amends the puppet in place. Overlays and cycles are copied, amended
 * and stored anew, so the puppet they were inherited from stays as it was. amendBend and
 * requireBone also serve the reading of motion.
 */
#include <utility>

#include "runtime/assets/Readers.h"

namespace fizzwick {
namespace {

constexpr std::string_view CHANGE_FIELDS = "x y rot scale sx sy art z fill color line";

// Tells a turn from a drawing's name where a bone is given a bare value: "-12.5" is a turn, "fist"
// a drawing.
bool isNumber(const Value& value) {
    return !value.scalar.empty() && value.scalar.find_first_not_of("-.0123456789") == std::string::npos;
}

class PuppetReader final {
public:
    PuppetReader(const Scope& scope, PuppetDef& puppet) : scope_(scope), puppet_(puppet) {}

    void amendLook(const Value& source, Look& look) const {
        if (const Value* art = source.isScalar() ? &source : source.find("art")) {
            // "none" sets the art to null, which hides the art of the layers below; an art left
            // unset lets it through.
            look.art = art->text() == "none" ? nullptr : &scope_.drawing(*art);
        }
        if (const Value* z = source.find("z")) look.z = z->number();
        if (const Value* fill = source.find("fill")) look.fill = fill->paint();
        if (const Value* color = source.find("color")) look.color = color->paint();
        if (const Value* line = source.find("line")) look.line = line->width();
    }

    void readBones(const Value& bones) const {
        // All names are entered before any parent is looked up, so a bone may hang from one
        // written further down. Inherited bones keep their indices, on which the inherited
        // overlays depend.
        for (const Value& source : bones.fields()) {
            if (puppet_.boneIndex(source.key) < 0) puppet_.bones.push_back({source.key});
        }
        for (const Value& source : bones.fields()) {
            // This reference stays valid because no bone is added during the second pass.
            PuppetDef::Bone& bone = puppet_.bones[puppet_.boneIndex(source.key)];
            amendChange(source, bone.rest, bone.look, "parent at");
            // Read after x and y, so `at` wins over them.
            if (const Value* at = source.find("at")) {
                bone.rest.x = at->point().x;
                bone.rest.y = at->point().y;
            }
            if (const Value* parent = source.find("parent")) {
                bone.parent = puppet_.boneIndex(parent->text());
                if (bone.parent < 0) parent->fail("there is no bone '" + parent->text() + "'");
            }
        }
        for (const PuppetDef::Bone& bone : puppet_.bones) {
            std::size_t depth = 0;
            for (int above = bone.parent; above >= 0; above = puppet_.bones[above].parent) {
                // A chain without a loop has fewer steps than there are bones. With 3 bones the
                // longest takes 2, so a fourth step proves a loop. Inherited bones are checked
                // too, since a new parent can close a loop through them.
                if (++depth > puppet_.bones.size())
                    bones.fail("the bone '" + bone.name + "' hangs from itself");
            }
        }
    }

    void readOverlays(const Value* table, PuppetDef::Overlays& overlays) const {
        if (table == nullptr) return;
        for (const Value& source : table->fields()) {
            // The table grows as it is read, so `like` may name an inherited overlay or one
            // written earlier in the same map.
            Overlay overlay = startOf(source, overlays);
            amendOverlay(source, overlay);
            overlays[source.key] = std::make_shared<Overlay>(std::move(overlay));
        }
    }

    void readCycles(const Value& table) const {
        for (const Value& source : table.fields()) {
            source.allowOnly({"like ticks every keys"});
            Cycle cycle = startOf(source, puppet_.cycles);
            // Held apart from cycle.ticks, whose old value is still needed to see whether the
            // length changed and to stretch the keys.
            const double ticks = source.number("ticks", cycle.ticks);
            cycle.every = static_cast<int>(source.number("every", cycle.every));
            // Keys of its own amend the inherited ones, unless the length has changed under them.
            if (const Value* keys = source.find("keys")) {
                if (ticks != cycle.ticks) cycle.keys.clear();
                for (const Value& key : keys->fields()) {
                    if (key.keyAsInteger() < 0 || key.keyAsInteger() > ticks)
                        key.fail("this key is outside the cycle");
                    // A key on the last tick is accepted but not stored: with 24 ticks, keys 0 to
                    // 23 are kept.
                    if (key.keyAsInteger() < ticks) amendOverlay(key, cycle.keys[key.keyAsInteger()]);
                }
            } else {
                // Without keys of its own the cycle stretches the inherited ones: going from 24
                // ticks to 48, key 6 moves to 12. The map is emptied first, so that a moved key
                // cannot land on one still to be moved. The divisor is not zero, being the default
                // 24 or a length that passed the check below.
                for (auto& [tick, key] : std::exchange(cycle.keys, {}))
                    cycle.keys[tick * ticks / cycle.ticks] = std::move(key);
            }
            cycle.ticks = ticks;
            // A new cycle that gives no keys has none to inherit and ends here.
            if (ticks <= 0 || cycle.every < 1 || cycle.keys.empty())
                source.fail("a cycle needs ticks and keys");
            puppet_.cycles[source.key] = std::make_shared<Cycle>(std::move(cycle));
        }
    }

    // A puppet like another amends the bones it inherits, and one whose name is misspelt there is a new bone,
    // which draws nothing, while the bone that was meant stays as it was. A skeleton that others are made
    // like has bones with nothing in them, for those others to fill.
    void refuseIdleBones(const Value& bones, std::size_t inherited) const {
        for (const Value& source : bones.fields()) {
            // readBones has entered every name by now, so the index is not -1. Bones that were
            // inherited have an index below `inherited` and pass.
            const int bone = puppet_.boneIndex(source.key);
            if (static_cast<std::size_t>(bone) >= inherited && !drawsOrHolds(bone))
                source.fail("the bone '" + source.key + "' draws nothing and holds no bone; is it misspelt?");
        }
    }

private:
    // Any set art counts, even "none", as does a child bone. Art given by a cycle's keys or by a
    // blink does not.
    bool drawsOrHolds(int bone) const {
        const auto gives = [bone](const std::map<int, Overlay::Change>& changes) {
            const auto found = changes.find(bone);
            return found != changes.end() && found->second.look.art.has_value();
        };
        const auto overlaysGive = [&](const PuppetDef::Overlays& overlays) {
            return std::ranges::any_of(overlays,
                                       [&](const auto& entry) { return gives(entry.second->bones); });
        };
        return puppet_.bones[bone].look.art.has_value() ||
               std::ranges::any_of(puppet_.bones,
                                   [bone](const auto& other) { return other.parent == bone; }) ||
               overlaysGive(puppet_.poses) || overlaysGive(puppet_.faces) || overlaysGive(puppet_.views) ||
               overlaysGive(puppet_.costumes);
    }

    // Without `like`, an entry starts from the one of its own name, so a puppet amends an
    // inherited pose instead of replacing it. If there is none, it starts empty.
    template <class T>
    static T startOf(const Value& source, const PuppetDef::Table<T>& table) {
        const Value* like = source.find("like");
        const auto found = table.find(like != nullptr ? like->text() : source.key);
        if (found != table.end()) return *found->second;
        if (like != nullptr) like->fail("there is no '" + like->text() + "' before this");
        return {};
    }

    void amendChange(const Value& source, Bend& bend, Look& look, std::string_view moreFields = {}) const {
        if (!source.isScalar()) source.allowOnly({CHANGE_FIELDS, moreFields});
        // A map can change both bend and look, a bare number just the rotation, and a bare name
        // just the art.
        if (source.isMap() || isNumber(source)) amendBend(source, bend);
        if (!isNumber(source)) amendLook(source, look);
    }

    void amendChanges(const Value& source, std::map<int, Overlay::Change>& changes) const {
        for (const Value& field : source.fields()) {
            // These two stand among the bones' names in an overlay's map but are no bones.
            if (field.key == "like" || field.key == "blink") continue;
            Overlay::Change& change = changes[requireBone(field, puppet_)];
            amendChange(field, change.bend, change.look);
        }
    }

    void amendOverlay(const Value& source, Overlay& overlay) const {
        amendChanges(source, overlay.bones);
        const Value* blink = source.find("blink");
        if (blink == nullptr) return;
        // A blink replaces the inherited one as a whole, unlike the bones, which are amended.
        // "none" leaves it empty.
        overlay.blink.clear();
        if (blink->scalar != "none") amendChanges(*blink, overlay.blink);
    }

    const Scope& scope_;
    PuppetDef& puppet_;
};

}  // namespace

void amendBend(const Value& source, Bend& bend) {
    if (!source.isMap()) {
        bend.rotation = source.number();
        return;
    }
    bend.x = source.number("x", bend.x);
    bend.y = source.number("y", bend.y);
    bend.rotation = source.number("rot", bend.rotation);
    // A given `scale` sets both axes anew, and sx and sy multiply it: `scale: 2, sx: 0.5` gives
    // growX 0 and growY 1. Without it, an axis not mentioned keeps its growth: 1 + 0.5 less one is
    // 0.5 again.
    const bool scaled = source.find("scale") != nullptr;
    const double scale = source.number("scale", 1);
    bend.growX = scale * source.number("sx", scaled ? 1 : 1 + bend.growX) - 1;
    bend.growY = scale * source.number("sy", scaled ? 1 : 1 + bend.growY) - 1;
}

int requireBone(const Value& field, const PuppetDef& puppet) {
    const int bone = puppet.boneIndex(field.key);
    if (bone < 0) field.fail(puppet.name + " has no bone '" + field.key + "'");
    return bone;
}

PuppetDef readPuppet(const Value& source, const Scope& scope, const std::string& name) {
    source.allowOnly({"like paint bones poses faces views costumes cycles"});
    const Value* like = source.find("like");
    PuppetDef puppet = like != nullptr ? *scope.puppet(*like, name) : PuppetDef{};
    puppet.name = name;

    const PuppetReader reader(scope, puppet);
    if (const Value* paint = source.find("paint")) {
        paint->allowOnly({"fill color line"});
        reader.amendLook(*paint, puppet.paint);
    }
    // Counted before readBones appends to the list, as this is what later tells new bones from
    // inherited ones.
    const std::size_t inherited = puppet.bones.size();
    const Value* bones = source.find("bones");
    if (bones != nullptr) reader.readBones(*bones);
    reader.readOverlays(source.find("poses"), puppet.poses);
    reader.readOverlays(source.find("faces"), puppet.faces);
    reader.readOverlays(source.find("views"), puppet.views);
    reader.readOverlays(source.find("costumes"), puppet.costumes);
    if (const Value* cycles = source.find("cycles")) reader.readCycles(*cycles);
    // Must come last, because a new bone may get its art from a pose, face, view or costume.
    if (bones != nullptr && like != nullptr) reader.refuseIdleBones(*bones, inherited);
    return puppet;
}

}  // namespace fizzwick
