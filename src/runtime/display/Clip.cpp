/*
 * Runs a clip's timeline. Loading a definition gives each of its children a slot and shows frame
 * 1; after that ticks and jumps alike go through `showFrame`, which settles the children first,
 * then runs the frame's cues, then its scripts. Cues act on this clip or on one found by path, and
 * a call climbs the parents until a clip answers. The tick at which playing began is kept so that
 * a clip rests for that tick.
 */
#include "runtime/display/Clip.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipDef.h"

namespace fizzwick {

Clip::Clip() : startedAt_(runtime().tickCount()) {}

Clip::Clip(std::string_view symbol, const Params& params) : Clip() {
    load(symbol, params);
}

void Clip::load(std::string_view symbol, const Params& params) {
    Library& library = runtime().library;
    load(library.clip(library.require(symbol, {}, {library.root().string()}), params));
}

void Clip::load(std::shared_ptr<const ClipDef> def) {
    // The slots match the definition's children index for index, so both change together before
    // any frame is shown. Stopping comes before frame 1, whose cues or scripts may then start the
    // clip again.
    def_ = std::move(def);
    slots_.assign(def_->children.size(), {});
    if (def_->startsStopped) stop();
    showFrame(1);
}

int Clip::totalFrames() const {
    return def_ != nullptr ? def_->frames : 1;
}

const std::string& Clip::currentLabel() const {
    static const std::string NONE;
    if (def_ == nullptr) return NONE;
    // Finds the first label past the current frame and steps back one, which needs the labels in
    // order of frame. With labels at 3 and 10, frame 7 gives the one at 3, and frame 2 gives none.
    const auto after = std::ranges::upper_bound(def_->labels, frame_, {}, &ClipDef::Label::frame);
    return after == def_->labels.begin() ? NONE : std::prev(after)->name;
}

bool Clip::hasLabel(std::string_view label) const {
    return def_ != nullptr && def_->frameNamed(label) != 0;
}

int Clip::frameOf(std::string_view label) const {
    if (hasLabel(label)) return def_->frameNamed(label);
    throw SourceError(def_ != nullptr ? def_->place : SourcePlace{name},
                      "there is no label " + std::string(label));
}

const std::string& Clip::param(const std::string& key) const {
    if (def_ != nullptr && def_->params.contains(key)) return def_->params.at(key);
    throw SourceError(def_ != nullptr ? def_->place : SourcePlace{name}, "there is no param '" + key + "'");
}

const ChildDef* Clip::childDefOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].object.get() == &child) return &def_->children[i];
    }
    return nullptr;
}

void Clip::failMissing(std::string_view path) const {
    if (def_ == nullptr) Container::failMissing(path);
    throw SourceError(def_->place, "frame " + std::to_string(frame_) + " has no child '" + std::string(path) +
                                       "' of the kind that the code needs");
}

void Clip::play() {
    // A clip that is already playing keeps its old start, so calling this again does not cost it a
    // tick.
    if (!std::exchange(playing_, true)) startedAt_ = runtime().tickCount();
}

void Clip::gotoAndStop(int frame) {
    // Stops before the frame is shown, so that a cue or script there can still set the clip
    // playing. A jump to the current frame runs nothing again.
    stop();
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    // Set even if the clip was playing already, so that an `advance` later in this tick does not
    // skip past the frame just shown.
    startedAt_ = runtime().tickCount();
    showFrame(frame);
}

void Clip::onFrame(int frame, std::function<void()> script) {
    // Several scripts may share a frame and run in the order they were added. One added for the
    // current frame waits until that frame is shown anew.
    scripts_.emplace(frame, std::move(script));
}

void Clip::onCall(const std::string& callName, std::function<void()> callback) {
    calls_[callName] = [callback = std::move(callback)](Clip& /*caller*/) { callback(); };
}

void Clip::onCall(const std::string& callName, std::function<void(Clip&)> callback) {
    calls_[callName] = std::move(callback);
}

void Clip::advance() {
    if (playing_ && startedAt_ != runtime().tickCount()) step();
}

void Clip::step() {
    // Wraps from the last frame to the first: of 5 frames, 4 leads to 5, and 5 to 1. A clip of one
    // frame is not shown again, so its cues and scripts do not repeat each tick.
    if (totalFrames() > 1) showFrame(frame_ % totalFrames() + 1);
}

void Clip::showFrame(int frame) {
    // Set first, because `layOut` reads it to choose the children and any nested jump overwrites
    // it.
    frame_ = frame;
    layOut();
    // A new child's script may have sent this clip elsewhere already.
    if (frame_ != frame) return;
    for (auto [cue, end] = def_->cues.equal_range(frame); cue != end; ++cue) runCue(cue->second);
    for (auto [script, end] = scripts_.equal_range(frame); script != end; ++script) script->second();
}

bool Clip::call(const std::string& callName) {
    for (DisplayObject* object = this; object != nullptr; object = object->parent()) {
        const auto* clip = dynamic_cast<Clip*>(object);
        if (clip == nullptr || !clip->answers(callName)) continue;
        // A copy, so that a callback which replaces its own entry through `onCall` does not
        // destroy itself while running. It is told of the clip that called, not the one that
        // answers.
        const auto callback = clip->calls_.at(callName);
        callback(*this);
        return true;
    }
    return false;
}

void Clip::runCue(const Cue& cue) {
    const auto fail = [&](const std::string& cause) {
        // A clip that has just left the tree has nobody to talk to, and that is no fault.
        if (isWithin(runtime().stage())) runtime().faulted.emit(cue.place.text() + ": " + cause);
    };
    Clip* target = cue.target.empty() ? this : find(cue.target);
    if (target == nullptr) return fail("there is no clip at " + cue.target);

    switch (cue.verb) {
        case Cue::Verb::Stop: return target->stop();
        case Cue::Verb::Play: return target->play();
        case Cue::Verb::Goto:
        case Cue::Verb::Park:
            // Checked here because a jump to an unknown label throws, whereas a cue's fault is
            // only reported.
            if (!target->hasLabel(cue.argument)) return fail("there is no frame " + cue.argument);
            return cue.verb == Cue::Verb::Goto ? target->gotoAndPlay(cue.argument)
                                               : target->gotoAndStop(cue.argument);
        case Cue::Verb::Show: return target->show();
        case Cue::Verb::Hide: return target->hide();
        case Cue::Verb::Remove: return target->removeFromParent();
        case Cue::Verb::Sound: return runtime().soundCue.emit(cue.argument);
        case Cue::Verb::Silence: return runtime().silenceCue.emit(cue.argument);
        case Cue::Verb::Touches:
            // "self" leaves touches to the target alone and "children" to its children alone; any
            // word but these and "on" turns both off.
            target->touchEnabled = cue.argument == "on" || cue.argument == "self";
            target->touchChildren = cue.argument == "on" || cue.argument == "children";
            return;
        case Cue::Verb::HitArea:
            target->hitArea = findObject(cue.argument);
            if (!target->hitArea) fail("there is no child " + cue.argument);
            return;
        case Cue::Verb::Call:
            if (!call(cue.argument)) fail("nobody answers the call " + cue.argument);
            return;
    }
}

}  // namespace fizzwick
