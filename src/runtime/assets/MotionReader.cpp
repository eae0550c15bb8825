/*
 * Turns the YAML of one placed child into tracks: starting values, then keys that change them over
 * frames. readMotion reads the child's own map first, without a travel, and then each map under
 * `keys`, with the travel that readTravel works out from its frame number. Both go through a
 * PropertyReader, which either sets a track's start or inserts a key. That order matters, because
 * a key's bend is built on what its track already holds.
 */
#include <algorithm>

#include "runtime/assets/Readers.h"

namespace fizzwick {
namespace {

/// Reads the properties that one map gives: the child's own (no travel) or one key's.
class PropertyReader final {
public:
    PropertyReader(const Value& source, const Scope& scope, std::optional<Travel> travel)
        : source_(source), scope_(scope), travel_(travel) {}

    void readMotion(Motion& motion) const {
        blend("x", motion.x);
        blend("y", motion.y);
        blend("rot", motion.rotation);
        blend("scale", motion.scale);
        blend("sx", motion.scaleX);
        blend("sy", motion.scaleY);
        blend("alpha", motion.alpha);
        blend("bright", motion.bright);
        blend("tinted", motion.tinted);
        blend("shake", motion.shake);
        if (const Value* flip = source_.find("flip")) put(motion.flip, flip->flag(), false);
        if (const Value* visible = source_.find("visible")) put(motion.visible, visible->flag(), false);
        // Without a travel there is nothing to bend into an arc, so an arc in the child's own map
        // adds nothing.
        if (const Value* arc = source_.find("arc"); arc != nullptr && travel_)
            motion.arcs.push_back({*travel_, arc->number()});
    }

    void readArt(Track<std::shared_ptr<const Artwork>>& art, const Paint& paint) const {
        const Value* name = source_.find("use");
        if (name == nullptr) return;
        // A null artwork is a value of its own here: `use: none` shows nothing from that frame on,
        // while leaving `use` out keeps what was there.
        put(art, name->text() == "none" ? nullptr : scope_.library.drawing(scope_.drawing(*name), paint),
            false);
    }

    void readActing(Acting& acting) const {
        const PuppetDef& puppet = *acting.puppet;
        if (const Value* pose = source_.find("pose"))
            put(acting.pose, known(*pose, puppet.poses, puppet), true);
        if (const Value* face = source_.find("face"))
            put(acting.face, known(*face, puppet.faces, puppet), false);
        if (const Value* cycle = source_.find("cycle"))
            put(acting.cycle, known(*cycle, puppet.cycles, puppet), false);
        if (const Value* speed = source_.find("speed")) put(acting.speed, speed->number(), false);
        if (const Value* view = source_.find("view")) {
            // "front" passes even when the puppet has no view of that name, so a key can turn back
            // to it.
            put(acting.view, view->text() == "front" ? view->text() : known(*view, puppet.views, puppet),
                false);
        }
        if (const Value* costume = source_.find("costume")) {
            std::vector<std::string> worn;
            // The list replaces the one before it as a whole, so a key must name every costume
            // that stays on.
            for (const Value* one : costume->items()) worn.push_back(known(*one, puppet.costumes, puppet));
            put(acting.costumes, worn, false);
        }
        if (const Value* bends = source_.find("bend")) {
            for (const Value& field : bends->fields()) {
                Track<Bend>& track = acting.bends[requireBone(field, puppet)];
                // Each key stores a whole bend, so it starts from what the track gives for its
                // arrival frame. A key with just `rot` thus keeps the x and y that earlier keys
                // set. For the child's own map, frame 1 stands in.
                Bend bend = track.reachedAt(travel_ ? travel_->to : 1);
                if (field.isMap()) field.allowOnly({"x y rot scale sx sy"});
                amendBend(field, bend);
                put(track, bend, true);
            }
        }
        if (const Value* props = source_.find("hold")) {
            for (const Value& field : props->fields())
                put(acting.props[requireBone(field, puppet)], readProp(field), false);
        }
    }

private:
    template <class Table>
    static std::string known(const Value& name, const Table& table, const PuppetDef& puppet) {
        // "none" needs no entry in the table, so no table has to define it.
        if (name.text() != "none" && !table.contains(name.text()))
            name.fail(puppet.name + " does not know '" + name.text() + "'");
        return name.text();
    }

    Prop readProp(const Value& source) const {
        // A bare name is the clip itself, hung with no offset, and "none" leaves the hand empty.
        if (source.isScalar()) return {source.text() == "none" ? nullptr : scope_.clip(source)};
        source.allowOnly({"use with x y rot scale flip z upright"});
        const double scale = source.number("scale", 1);
        // Flipping negates the horizontal scale alone: `scale: 2` with `flip: true` places the
        // prop with -2 across and 2 down.
        Prop prop{scope_.clip(source),
                  Matrix::placement(source.number("x", 0), source.number("y", 0), source.number("rot", 0),
                                    source.flag("flip", false) ? -scale : scale, scale)};
        if (const Value* z = source.find("z")) prop.z = z->number();
        prop.upright = source.flag("upright", false);
        return prop;
    }

    void blend(std::string_view field, Track<double>& track) const {
        if (const Value* value = source_.find(field)) put(track, value->number(), true);
    }

    // T is deduced from the track alone, so that the value may be of any type that converts to it,
    // such as a null for an artwork.
    template <class T>
    void put(Track<T>& track, const std::type_identity_t<T>& value, bool blended) const {
        if (!travel_) {
            track.start = value;
            return;
        }
        // What cannot be blended changes at once on arrival: a travel from 5 to 10 becomes one
        // from 10 to 10, and its ease is dropped.
        const Travel travel = blended ? *travel_ : Travel{travel_->to, travel_->to};
        // Several key lists may feed one track, so a key is placed by its arrival frame and not
        // just appended. Among equal frames it goes last: a new 7 among 3, 7, 9 lands between 7
        // and 9.
        const auto later = std::ranges::upper_bound(track.keys, travel.to, {},
                                                    [](const auto& key) { return key.travel.to; });
        track.keys.insert(later, {travel, value});
    }

    const Value& source_;
    const Scope& scope_;
    std::optional<Travel> travel_;
};

Travel readTravel(const Value& key, int previous, int frames) {
    Travel travel{previous, key.keyAsInteger()};
    if (travel.to < 1 || travel.to > frames)
        key.fail("frame " + key.key + " is outside 1 to " + std::to_string(frames));
    // A child first shown at frame 20 may have a key at 5. The travel then starts at 5 too, so
    // that it never runs backwards.
    travel.from = std::min(previous, travel.to);
    // `in` shortens the travel but cannot start it before the previous key. From 10 to 30, `in: 8`
    // starts at 22 and `in: 40` at 10, while a negative one counts as 0 and makes the change
    // instant.
    if (const Value* in = key.find("in"))
        travel.from = std::max(travel.from, travel.to - std::max(in->integer(), 0));
    if (const Value* name = key.find("ease")) {
        const auto ease = easeNamed(name->text());
        if (!ease) name->fail("there is no ease '" + name->text() + "'");
        travel.ease = *ease;
    }
    return travel;
}

}  // namespace

Paint readPaint(const Value& source) {
    const Value* fill = source.find("fill");
    const Value* color = source.find("color");
    const Value* line = source.find("line");
    return {fill != nullptr ? fill->paint() : "", color != nullptr ? color->paint() : "",
            line != nullptr ? line->width() : "", source.number("halo", 0)};
}

void readMotion(const Value& source, const Scope& scope, int frames, ChildDef& child) {
    // Keys may swap the drawing of a child that has no clip; for others `use` is refused in a key.
    const bool isDrawing = source.find("use") != nullptr && child.clip == nullptr;
    const auto read = [&](const PropertyReader& reader) {
        reader.readMotion(child.motion);
        // The paint comes from the child's map even when a key is read, so swapped drawings keep
        // the child's colours.
        if (isDrawing) reader.readArt(child.art, readPaint(source));
        if (child.acting) reader.readActing(*child.acting);
    };
    read({source, scope, std::nullopt});
    // On a timeline that never moves it would stay stuck half grown.
    child.motion.pop = source.flag("pop", false) && std::ranges::any_of(child.spans, [](const auto& span) {
                           return span.last > span.first;
                       });
    if (const Value* tint = source.find("tint")) child.motion.tint = tint->color();

    const Value* keyLists = source.find("keys");
    if (keyLists == nullptr) return;
    for (const Value* keys : keyLists->items()) {
        // Every list starts afresh from the child's first frame, so lists may overlap in time. The
        // child must have at least one span.
        int previous = child.spans.front().first;
        const Value* before = nullptr;
        for (const Value& key : keys->fields()) {
            key.allowOnly(
                {MOTION_FIELDS, "in ease arc", child.acting ? ACTING_FIELDS : "", isDrawing ? "use" : ""});
            const Travel travel = readTravel(key, previous, frames);
            // Two keys on the same frame pass, the second with a travel of no length. The first
            // key is not checked, as `previous` is then the span's start and not a key.
            if (before != nullptr && travel.to < previous)
                key.fail("frame " + key.key + " comes after frame " + before->key);
            read({key, scope, travel});
            previous = travel.to;
            before = &key;
        }
    }
}

}  // namespace fizzwick
