#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/sound/SoundNames.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

class SoundMaster;

/// Opens a shut door or shuts an open one (its labels FRAME_CLOSE and FRAME_OPEN) with the sound that goes
/// with it, and answers whether it is open now.
bool swingDoor(Clip& door, SoundMaster& sounds, const std::string& openSound = SoundNames::SE_TodanaOpen,
               const std::string& closeSound = SoundNames::SE_TodanaClose);

/// The doors and drawers of a stage's fridge (`reizouko_mc`) and sink cupboard (`sink_mc`), and the things
/// kept behind them.
class Cupboards final {
public:
    Cupboards(const Clip& stage, SoundMaster& sounds);

    /// Adds something else that opens and shuts like a cupboard door.
    void addDoor(Clip& door);
    /// From now on the thing shows only while the door is open, until it is released.
    void keep(DisplayObject& thing, const Clip& door);
    /// The thing has left its place for good.
    void release(DisplayObject& thing);

    /// Hands each door to `listen`, with what a tap on it does.
    void forEachDoor(const std::function<void(Clip& door, std::function<void()> toggle)>& listen);

private:
    struct Door {
        Clip* clip;
        std::string openSound;
        std::string closeSound;
    };
    struct Kept {
        DisplayObject* thing;
        const Clip* door;
    };

    void toggle(const Door& door);

    SoundMaster& sounds_;
    std::vector<Door> doors_;
    std::vector<Kept> kept_;
};

}  // namespace fizzwick
