#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Container.h"

namespace fizzwick {

struct ChildDef;
struct ClipDef;
struct Cue;

/// Values for a clip's `params`.
using Params = std::map<std::string, std::string>;

/// A container driven by a timeline from the asset library. Frames count from 1, and a new clip plays.
/// docs/timelines.md gives the rules that the stages' timings rest on.
class Clip : public Container {
public:
    /// An empty clip of one frame.
    Clip();
    /// The first frame's children exist when this returns, so a subclass can bind them in its member
    /// initialisers: `Clip& door_mc = child("door_mc");`. The name of a drawing gives a clip that shows it.
    explicit Clip(std::string_view symbol, const Params& params = {});

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the current frame; empty if there is none.
    const std::string& currentLabel() const;
    /// Throws if there is no such label.
    int frameOf(std::string_view label) const;
    bool hasLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }
    /// Null for an empty clip.
    const ClipDef* definition() const { return def_.get(); }
    /// The value that one of its `params` has.
    const std::string& param(const std::string& key) const;
    /// The child of its definition that one of its children was built from; null for what code added.
    const ChildDef* childDefOf(const DisplayObject& child) const;

    void play();
    void stop() { playing_ = false; }
    // A jump is complete when it returns. Frames out of range are brought into it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

    /// A frame script: runs, after the frame's cues, whenever that frame comes to be shown.
    void onFrame(int frame, std::function<void()> script);
    /// Answers the cue `call NAME` of this clip and of those inside it. The second form is told who called.
    void onCall(const std::string& callName, std::function<void()> callback);
    void onCall(const std::string& callName, std::function<void(Clip& caller)> callback);
    bool answers(const std::string& callName) const { return calls_.contains(callName); }

    /// The runtime calls this once a tick.
    void advance();

protected:
    /// For subclasses that must prepare themselves before their content exists.
    void load(std::string_view symbol, const Params& params = {});
    void load(std::shared_ptr<const ClipDef> def);
    /// A clip that a timeline builds through its `class` is default-constructed, attached, given its content,
    /// and then told so here.
    virtual void onPlaced() {}
    /// One tick of playing.
    virtual void step();

    [[noreturn]] void failMissing(std::string_view path) const override;

private:
    /// The object that one of the definition's children has become.
    struct Slot {
        bool filled = false;
        Watched<DisplayObject> object;
    };

    /// `child` is one of `owner`'s, which whatever is built from it holds.
    static std::shared_ptr<DisplayObject> build(const std::shared_ptr<const ClipDef>& owner,
                                                const ChildDef& child);
    static void furnish(DisplayObject& object, const ChildDef& child);
    void showFrame(int frame);
    void layOut();
    void runCue(const Cue& cue);
    bool call(const std::string& callName);

    std::shared_ptr<const ClipDef> def_;
    std::vector<Slot> slots_;
    int frame_ = 1;
    bool playing_ = true;
    std::uint64_t startedAt_;  ///< The tick count when it last began to play; it rests for that tick.
    std::multimap<int, std::function<void()>> scripts_;
    std::map<std::string, std::function<void(Clip&)>> calls_;
};

}  // namespace fizzwick
