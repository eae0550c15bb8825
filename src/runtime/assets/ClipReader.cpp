/*
 * Turns the parsed YAML of a clip into a `ClipDef`. `readClip` puts the parameters in and hands
 * over to `readTimeline`, which reads frames, labels, cues and children in that order, since cues
 * and spans look up frames by label. Children go through `readChild`, and one without content of
 * another kind is a nested timeline, so these functions call one another recursively. A mistake is
 * reported through `fail` on the value at fault, and the code after such a call relies on it not
 * returning.
 */
#include <algorithm>
#include <array>
#include <sstream>

#include "runtime/assets/Readers.h"
#include "runtime/draw/Box.h"

namespace fizzwick {
namespace {

constexpr std::string_view CLIP_FIELDS = "frames labels cues children states class";
constexpr std::string_view CHILD_FIELDS = "name on touch whole hit mask pop sway spin tint keys";

struct VerbForm {
    std::string_view word;
    Cue::Verb verb;
    bool takesArgument;
    bool takesTarget;
};

constexpr std::array<VerbForm, 12> VERBS{{
    {"stop", Cue::Verb::Stop, false, true},
    {"play", Cue::Verb::Play, false, true},
    {"goto", Cue::Verb::Goto, true, true},
    {"park", Cue::Verb::Park, true, true},
    {"show", Cue::Verb::Show, false, true},
    {"hide", Cue::Verb::Hide, false, true},
    {"remove", Cue::Verb::Remove, false, false},
    {"sound", Cue::Verb::Sound, true, false},
    {"silence", Cue::Verb::Silence, true, false},
    {"touches", Cue::Verb::Touches, true, true},
    {"hitarea", Cue::Verb::HitArea, true, false},
    {"call", Cue::Verb::Call, true, false},
}};

// Reads cues such as `goto 5 lamp`: verb, argument, target. A needed argument must be there, while
// a target may be left out and then stays empty. Labels and the frame count must already be in
// `clip`.
Cue readCue(const Value& source, const ClipDef& clip) {
    std::istringstream words(source.text());
    std::string word;
    words >> word;
    const auto* form = std::ranges::find(VERBS, word, &VerbForm::word);
    if (form == VERBS.end()) source.fail("there is no cue '" + word + "'");

    Cue cue{form->verb, {}, {}, source.place()};
    if (form->takesArgument && !(words >> cue.argument)) source.fail("'" + word + "' needs an argument");
    if (form->takesTarget) words >> cue.target;
    if (words >> word) source.fail("'" + word + "' is one word too many");

    const bool jumps = cue.verb == Cue::Verb::Goto || cue.verb == Cue::Verb::Park;
    // With a target the frame belongs to another clip, whose frames are not known here, so it goes
    // unchecked.
    if (jumps && cue.target.empty() && clip.frameNamed(cue.argument) == 0)
        source.fail("there is no frame " + cue.argument);
    constexpr std::array<std::string_view, 4> MODES{"on", "off", "self", "children"};
    if (cue.verb == Cue::Verb::Touches && std::ranges::count(MODES, cue.argument) == 0)
        source.fail("touches are on, off, self or children");
    return cue;
}

int checkedFrame(int frame, const ClipDef& clip, const Value& blamed) {
    if (frame < 1 || frame > clip.frames) {
        blamed.fail("frame " + std::to_string(frame) + " is outside 1 to " + std::to_string(clip.frames));
    }
    return frame;
}

// With 12 frames, `3` gives 3 to 3, `3-7` gives 3 to 7 and `3-` gives 3 to 12. Either end may be a
// label, but the text is split at its first dash, so a label with a dash cannot be used here.
ChildDef::Span readSpan(const Value& source, const ClipDef& clip) {
    const auto frame = [&](const std::string& text) {
        if (clip.frameNamed(text) == 0)
            source.fail("there is no frame '" + text + "' among " + std::to_string(clip.frames));
        return clip.frameNamed(text);
    };
    const std::string& text = source.text();
    const auto dash = text.find('-');
    if (dash == std::string::npos) return {frame(text), frame(text)};
    const ChildDef::Span span{frame(text.substr(0, dash)),
                              dash + 1 == text.size() ? clip.frames : frame(text.substr(dash + 1))};
    if (span.last < span.first) source.fail("'" + text + "' ends before it begins");
    return span;
}

// A missing field and `none` come out the same, so a caller with a default, such as the text
// colour, falls back to it for both.
std::optional<Color> optionalColor(const Value& source, std::string_view field) {
    const Value* found = source.find(field);
    if (found == nullptr || found->text() == "none") return std::nullopt;
    return found->color();
}

// Gives the position among the options, or `otherwise` if the field is missing. Callers cast that
// position to an enum or compare it with a number, so the options must keep their order.
int choice(const Value& source, std::string_view field, std::initializer_list<std::string_view> options,
           int otherwise) {
    const Value* given = source.find(field);
    if (given == nullptr) return otherwise;
    const auto* found = std::ranges::find(options, given->text());
    if (found == options.end()) given->fail("'" + given->text() + "' is no choice for '" + given->key + "'");
    return static_cast<int>(found - options.begin());
}

TextStyle readTextStyle(const Value& source) {
    TextStyle style;
    style.size = source.number("size", style.size);
    style.color = optionalColor(source, "color").value_or(style.color);
    style.outline = optionalColor(source, "outline");
    style.edge = source.number("edge", 0);
    style.align = static_cast<TextStyle::Align>(choice(source, "align", {"left", "center", "right"}, 1));
    style.fromTop = choice(source, "valign", {"middle", "top"}, 0) == 1;
    style.width = source.number("width", 0);
    style.height = source.number("height", 0);
    style.fit = source.flag("fit", false);
    style.japanese = choice(source, "lang", {"zh", "ja"}, 0) == 1;
    return style;
}

std::optional<Sway> readSway(const Value& child) {
    const Value* source = child.find("sway");
    Sway sway{.spinPeriod = child.number("spin", 0)};
    // Spin alone is enough to make a sway; without either field there is none.
    if (source == nullptr) return sway.spinPeriod != 0 ? std::optional(sway) : std::nullopt;
    source->allowOnly({"x y rot scale alpha period phase every"});
    sway.reach = {source->number("x", 0), source->number("y", 0), source->number("rot", 0),
                  source->number("scale", 0), source->number("alpha", 0)};
    sway.period = source->number("period", sway.period);
    sway.phase = source->number("phase", 0);
    sway.every = static_cast<int>(source->number("every", 1));
    // `Sway::at` divides by the period, so 0 must not get through.
    if (sway.period <= 0 || sway.every < 1) source->fail("'period' and 'every' must be positive");
    return sway;
}

void readTimeline(const Value& source, const Scope& scope, ClipDef& clip);

// The first of `use`, `puppet`, `text` and `box` that is present decides what the child is. Each
// branch then names the fields of its own kind, so that those of another kind do not slip in
// unnoticed.
void readContent(const Value& source, const Scope& scope, ClipDef& owner, ChildDef& child) {
    const auto allow = [&](std::string_view own, std::string_view more = {}) {
        source.allowOnly({CHILD_FIELDS, MOTION_FIELDS, own, more});
    };
    if (const Value* used = source.find("use")) {
        // `none` is tested first because it is not the name of an entry.
        if (used->text() == "none" || scope.entry(*used).kind == Library::Kind::Drawing) {
            allow("use fill color line halo");  // The drawing itself is a keyed property.
        } else {
            allow("use with");
            child.clip = scope.clip(source);
        }
    } else if (const Value* puppet = source.find("puppet")) {
        allow("puppet line", ACTING_FIELDS);
        child.acting = std::make_unique<Acting>(
            Acting{.puppet = scope.puppet(*puppet), .offbeat = source.line * 29 % 251});
        if (const Value* line = source.find("line")) child.acting->line = line->width();
    } else if (const Value* text = source.find("text")) {
        allow("text size color outline edge align valign width height fit lang");
        child.text = {text->text(), readTextStyle(source)};
    } else if (const Value* box = source.find("box")) {
        allow("box color");
        child.art.start = std::make_shared<Box>(box->rect(), optionalColor(source, "color"));
    } else {
        allow(CLIP_FIELDS);
        auto inner = std::make_shared<ClipDef>();
        inner->name = owner.name;
        readTimeline(source, scope, *inner);
        child.clip = std::move(inner);
    }
}

void readChild(const Value& source, const Scope& scope, ClipDef& owner, ChildDef::Span span) {
    ChildDef child{source.place(), source.text("name")};
    readContent(source, scope, owner, child);
    if (const Value* on = source.find("on")) {
        for (const Value* item : on->items()) child.spans.push_back(readSpan(*item, owner));
    }
    // A child without `on`, or with an empty one, gets the whole timeline, or its one state if it
    // stands under a state.
    if (child.spans.empty()) child.spans = {span};
    readMotion(source, scope, owner.frames, child);
    child.sway = readSway(source);
    child.touch = source.flag("touch", true);
    child.whole = source.flag("whole", false);
    if (const Value* hit = source.find("hit")) child.hit = hit->rect();
    if (const Value* mask = source.find("mask")) {
        child.mask = mask->isList() ? std::make_shared<Box>(mask->rect(), std::nullopt)
                                    : scope.library.drawing(scope.drawing(*mask));
    }
    owner.children.push_back(std::move(child));
}

void readTimeline(const Value& source, const Scope& scope, ClipDef& clip) {
    clip.place = source.place();
    clip.className = source.text("class");
    const Value* states = source.find("states");
    if (const Value* frames = source.find("frames")) {
        if (states != nullptr) frames->fail("a clip with states has one frame for each");
        clip.frames = frames->integer();
    } else if (states != nullptr) {
        // States `idle` and `hover` make frames 1 and 2, labelled with those names, and the clip
        // starts stopped.
        clip.frames = static_cast<int>(states->fields().size());
        clip.startsStopped = true;
        for (const Value& state : states->fields())
            clip.labels.push_back({state.key, static_cast<int>(clip.labels.size()) + 1});
    }
    if (clip.frames < 1) source.fail("a clip needs a frame");

    if (const Value* labels = source.find("labels")) {
        for (const Value& label : labels->fields())
            clip.labels.push_back({label.key, checkedFrame(label.integer(), clip, label)});
        std::ranges::stable_sort(clip.labels, {}, &ClipDef::Label::frame);
    }
    if (const Value* cues = source.find("cues")) {
        for (const Value& script : cues->fields()) {
            const int labelled = clip.frameNamed(script.key);
            // Numbers in range were already found by `frameNamed`, so the fallback serves to
            // report a key that is neither label nor frame.
            const int frame = labelled != 0 ? labelled : checkedFrame(script.keyAsInteger(), clip, script);
            // Cues of one frame keep their written order, as a multimap inserts equal keys at the
            // end.
            for (const Value* cue : script.items()) clip.cues.emplace(frame, readCue(*cue, clip));
        }
    }
    if (const Value* children = source.find("children")) {
        for (const Value* child : children->items()) readChild(*child, scope, clip, {1, clip.frames});
    }
    // Children of the states are added after the shared ones and so lie in front of them.
    if (states == nullptr) return;
    for (int frame = 1; frame <= clip.frames; ++frame) {
        for (const Value* child : states->members[frame - 1].items())
            readChild(*child, scope, clip, {frame, frame});
    }
}

}  // namespace

// `clip.params` must be filled in beforehand, as it goes into the source here. The field `params`
// is allowed at this level and not in a nested timeline.
void readClip(const Value& source, const Scope& scope, ClipDef& clip) {
    source.allowOnly({CLIP_FIELDS, "params"});
    readTimeline(withParams(source, clip.params), scope, clip);
}

}  // namespace fizzwick
