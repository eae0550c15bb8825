#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Library.h"
#include "runtime/assets/Track.h"
#include "runtime/core/Geometry.h"

namespace fizzwick {

/// How far a bone is from its rest. All zero is no change, so that bends add and blend like vectors.
struct Bend {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double growX = 0;  ///< Scale less one.
    double growY = 0;

    Bend operator+(const Bend& other) const {
        return {x + other.x, y + other.y, rotation + other.rotation, growX + other.growX,
                growY + other.growY};
    }
    Bend operator*(double by) const { return {x * by, y * by, rotation * by, growX * by, growY * by}; }
    Bend operator-(const Bend& other) const { return *this + other * -1; }

    Matrix matrix() const { return Matrix::placement(x, y, rotation, 1 + growX, 1 + growY); }
};

/// What a bone shows, as the looks laid over it say. It points into them, so they must outlive it: a puppet
/// builds its bones' looks again every tick, and copying their colours each time was a good part of it.
struct WornLook {
    const Library::Entry* art = nullptr;
    double z = 0;
    const std::string* fill = nullptr;  ///< Null for none, as are the others.
    const std::string* color = nullptr;
    const std::string* line = nullptr;

    /// Whether the two show the same art in the same colours.
    bool showsAs(const WornLook& other) const;
};

/// What a bone shows. Whatever is unset is left to the layers below.
struct Look {
    std::optional<const Library::Entry*> art;  ///< Null for nothing.
    std::optional<double> z;
    std::optional<std::string> fill, color, line;

    void layOver(WornLook& below) const;
};

/// What a pose, face, view, costume or cycle key says about bones, by bone index.
struct Overlay {
    struct Change {
        Bend bend;
        Look look;
    };

    std::map<int, Change> bones;
    std::map<int, Change> blink;
};

struct Cycle {
    double ticks = 24;
    int every = 1;
    std::map<double, Overlay> keys;  ///< By tick.
};

/// A figure as parts on a skeleton, with everything it knows how to do.
struct PuppetDef {
    struct Bone {
        std::string name;
        int parent = -1;
        Bend rest;
        Look look;
    };
    /// A hundred puppets descend from a few, so what they inherit unchanged is shared.
    template <class T>
    using Table = std::map<std::string, std::shared_ptr<const T>, std::less<>>;
    using Overlays = Table<Overlay>;

    std::string name;
    Look paint;
    std::vector<Bone> bones;
    Overlays poses, faces, views, costumes;
    Table<Cycle> cycles;

    /// -1 if there is none.
    int boneIndex(std::string_view boneName) const;
};

/// A drawing or clip hung on a bone.
struct Prop {
    std::shared_ptr<const ClipDef> clip;  ///< Null for an empty hand.
    Matrix offset;
    std::optional<double> z;
    bool upright = false;
};

/// What a puppet does over its parent's frames.
struct Acting {
    std::shared_ptr<const PuppetDef> puppet;
    Track<std::string> pose{"stand"}, face{"calm"}, view, cycle{"idle"};
    Track<std::vector<std::string>> costumes;
    Track<double> speed{1};
    std::map<int, Track<Bend>> bends;  ///< By bone.
    std::map<int, Track<Prop>> props;
    int offbeat = 0;  ///< Keeps actors from breathing and blinking in step.
    /// The outline's width for this actor's parts, over the puppet's own: one shown much smaller than drawn
    /// needs a heavier line to be inked like the actors beside it.
    std::optional<std::string> line;
};

}  // namespace fizzwick
