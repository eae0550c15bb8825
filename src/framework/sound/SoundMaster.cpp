/*
 * Fills the sound engine from `soundTable()` and plays or stops effects when the runtime's cues
 * name them.
 */
#include "framework/sound/SoundMaster.h"

#include "runtime/Runtime.h"

namespace fizzwick {

SoundMaster::SoundMaster(bool muted)
    : soundCue_(runtime().soundCue.connect([this](const std::string& name) { playSE(name); })),
      silenceCue_(runtime().silenceCue.connect([this](const std::string& name) { stopSE(name); })) {
    for (const SoundRow& row : soundTable()) {
        if (row.music) {
            addBGM(row);
        } else {
            addSE(row);
        }
    }
    // Muting reaches only sounds that are already in the tables, so it follows the loop.
    setMuted(muted);
}

void SoundMaster::setMuted(bool muted) {
    if (muted) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

}  // namespace fizzwick
