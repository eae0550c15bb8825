#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/PuppetDef.h"
#include "runtime/assets/Track.h"
#include "runtime/core/SourceError.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/draw/TextStyle.h"

namespace fizzwick {

struct ClipDef;

/// One step of a frame's script.
struct Cue {
    enum class Verb { Stop, Play, Goto, Park, Show, Hide, Remove, Sound, Silence, Touches, HitArea, Call };

    Verb verb = Verb::Stop;
    std::string argument;  ///< A frame, label, sound, mode, path or callback, by the verb.
    std::string target;    ///< A path; empty for the clip itself.
    SourcePlace place;
};

/// How a child moves and looks over its parent's frames.
struct Motion {
    struct Arc {
        Travel travel;
        double height = 0;
    };

    Track<double> x, y, rotation, bright, tinted, shake;
    Track<double> scale{1}, scaleX{1}, scaleY{1}, alpha{1};
    Track<bool> flip, visible{true};
    std::vector<Arc> arcs;
    Color tint = 0xFFFFFF;
    bool pop = false;

    /// `age` counts the frames since the child appeared.
    Placement placementAt(int frame, int age) const;
    ColorTransform colorAt(int frame) const;
    bool changesSize() const { return pop || scale.animated() || scaleX.animated() || scaleY.animated(); }
    /// The size on this frame is neither that of the frame before nor that of the next.
    bool isChangingSize(int frame, int age) const;
};

/// An endless decorative movement on the child's own clock.
struct Sway {
    Swing reach;
    double period = 48;
    double phase = 0;
    double spinPeriod = 0;  ///< 0 for no spin.
    int every = 1;

    Swing at(int tick) const;
};

/// One child of a timeline. It is a drawing or box if it has `art`, else whichever of the others is set.
struct ChildDef {
    struct Span {
        int first = 1;
        int last = 1;
    };
    struct Text {
        std::string words;
        TextStyle style;
    };

    SourcePlace place;
    std::string name;
    std::vector<Span> spans;

    Track<std::shared_ptr<const Artwork>> art;
    std::shared_ptr<const ClipDef> clip;
    std::unique_ptr<Acting> acting;
    std::optional<Text> text;

    Motion motion;
    std::optional<Sway> sway;
    bool touch = true;
    bool whole = false;  ///< Painted as one picture while it turns or changes size.
    std::optional<Rect> hit;
    std::shared_ptr<const Artwork> mask;

    /// Null if the child does not exist on that frame.
    const Span* spanAt(int frame) const;
};

/// A timeline as the library keeps it; any number of clips play from one.
struct ClipDef {
    struct Label {
        std::string name;
        int frame = 1;
    };

    std::string name;
    SourcePlace place;
    std::string className;
    std::map<std::string, std::string> params;
    int frames = 1;
    bool startsStopped = false;
    std::vector<Label> labels;  ///< By frame.
    std::multimap<int, Cue> cues;
    std::vector<ChildDef> children;  ///< Back to front.

    /// The frame that a number or a label stands for; 0 if neither.
    int frameNamed(std::string_view numberOrLabel) const;
};

}  // namespace fizzwick
