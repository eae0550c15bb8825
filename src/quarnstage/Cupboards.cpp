/*
 * Opens and shuts the doors of the fridge and the sink, and shows or hides what is kept behind
 * them. Doors are gathered first and then handed out with their tap handlers, while things may be
 * kept or released at any time between taps.
 */
#include "quarnstage/Cupboards.h"

#include "framework/sound/SoundMaster.h"
#include "framework/sound/SoundNames.h"

namespace fizzwick {

bool swingDoor(Clip& door, SoundMaster& sounds, const std::string& openSound, const std::string& closeSound) {
    // Any label other than FRAME_CLOSE counts as open, so the door shuts.
    const bool opening = door.currentLabel() == "FRAME_CLOSE";
    door.gotoAndStop(opening ? "FRAME_OPEN" : "FRAME_CLOSE");
    sounds.playSE(opening ? openSound : closeSound);
    return opening;
}

Cupboards::Cupboards(const Clip& stage, SoundMaster& sounds) : sounds_(sounds) {
    const Clip& fridge = stage.child("reizouko_mc");
    for (const char* name : {"door1", "door2", "door3", "door4"}) {
        doors_.push_back({&fridge.child(name), SoundNames::SE_ReizouOpen, SoundNames::SE_ReizouClose});
    }
    const Clip& sink = stage.child("sink_mc");
    for (const char* name : {"chu_hikidashi", "chu_left_door", "chu_right_door", "hidari_door",
                             "migi_top_hikidashi", "migi_middle_hikidashi", "migi_bottom_hikidashi"}) {
        addDoor(sink.child(name));
    }
}

void Cupboards::addDoor(Clip& door) {
    doors_.push_back({&door, SoundNames::SE_TodanaOpen, SoundNames::SE_TodanaClose});
}

void Cupboards::keep(DisplayObject& thing, const Clip& door) {
    // Hidden at once without a look at the door, so a thing kept behind an open door appears only
    // at its next opening.
    thing.hide();
    kept_.push_back({&thing, &door});
}

void Cupboards::release(DisplayObject& thing) {
    thing.hide();
    std::erase_if(kept_, [&thing](const Kept& kept) { return kept.thing == &thing; });
}

void Cupboards::forEachDoor(const std::function<void(Clip&, std::function<void()>)>& listen) {
    // Each handler holds its own copy of the door, so it stays valid if doors_ grows. A door added
    // after this call is not handed out.
    for (const Door& door : doors_) listen(*door.clip, [this, door] { toggle(door); });
}

void Cupboards::toggle(const Door& door) {
    const bool opening = swingDoor(*door.clip, sounds_, door.openSound, door.closeSound);
    for (const Kept& kept : kept_) {
        if (kept.door == door.clip) kept.thing->visible = opening;
    }
}

}  // namespace fizzwick
