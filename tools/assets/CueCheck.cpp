#include "CueCheck.h"

#include <algorithm>
#include <sstream>

#include "framework/sound/SoundTable.h"

namespace fizzwick {
namespace {

/// A clip, or a named drawing, in its place among those round it.
struct Node {
    const ClipDef* clip;
    bool named;
};
using Chain = std::vector<Node>;

// Each state of a clip may have its own child of a name, so a path can lead to several places.
void collectNamed(const Chain& chain, const std::string& name, std::vector<Chain>& found) {
    if (chain.back().clip == nullptr) return;
    for (const ChildDef& child : chain.back().clip->children) {
        if (child.name != name && !child.name.empty()) continue;
        Chain longer = chain;
        longer.push_back({child.clip.get(), !child.name.empty()});
        child.name.empty() ? collectNamed(longer, name, found) : found.push_back(longer);
    }
}

/// Nothing if the path leads out of the root.
std::optional<std::vector<Chain>> follow(const Chain& start, const std::string& path) {
    std::vector<Chain> places{start};
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        std::vector<Chain> next;
        for (Chain& chain : places) {
            if (step != "parent") {
                collectNamed(chain, step, next);
                continue;
            }
            do {
                chain.pop_back();
            } while (!chain.empty() && !chain.back().named && chain.back().clip->frames == 1);
            if (chain.empty()) return std::nullopt;
            next.push_back(chain);
        }
        places = std::move(next);
    }
    return places;
}

void checkCue(const Cue& cue, const Chain& chain, Faults& faults) {
    if (cue.verb == Cue::Verb::Sound || cue.verb == Cue::Verb::Silence) {
        static const auto SOUNDS = soundTable();
        if (std::ranges::count(SOUNDS, cue.argument, &SoundRow::name) == 0)
            faults.add(cue.place, "there is no sound named " + cue.argument);
        return;
    }
    const std::string& path = cue.verb == Cue::Verb::HitArea ? cue.argument : cue.target;
    const auto targets = follow(chain, path);
    if (!targets) return;
    const auto hasFrame = [&](const Chain& target) {
        return target.back().clip != nullptr && target.back().clip->frameNamed(cue.argument) != 0;
    };
    if (targets->empty()) {
        faults.add(cue.place, "there is no clip at " + path);
    } else if ((cue.verb == Cue::Verb::Goto || cue.verb == Cue::Verb::Park) &&
               std::ranges::none_of(*targets, hasFrame)) {
        faults.add(cue.place, path + " has no frame " + cue.argument);
    }
}

void checkAll(Chain& chain, Faults& faults, std::vector<const Cue*>& calls) {
    const ClipDef& clip = *chain.back().clip;
    for (const auto& [frame, cue] : clip.cues) {
        cue.verb == Cue::Verb::Call ? calls.push_back(&cue) : checkCue(cue, chain, faults);
    }
    for (const ChildDef& child : clip.children) {
        if (child.clip == nullptr) continue;
        chain.push_back({child.clip.get(), !child.name.empty()});
        checkAll(chain, faults, calls);
        chain.pop_back();
    }
}

}  // namespace

std::vector<const Cue*> checkCues(const ClipDef& root, Faults& faults) {
    // Unnamed, a root of one frame counts as a mere group, through which paths lead out.
    Chain chain{{&root, root.name.find("/QuarnStage") != std::string::npos}};
    std::vector<const Cue*> calls;
    checkAll(chain, faults, calls);
    return calls;
}

}  // namespace fizzwick
