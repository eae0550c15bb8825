#pragma once

#include "framework/sound/MySoundManager.h"
#include "framework/sound/SoundNames.h"

namespace fizzwick {

/// The game's one way to sound: the engine, filled with `soundTable()`. It also answers the timelines' sound
/// cues. `main.soundMaster->playSE(SoundMaster::SE_Click)`.
class SoundMaster final : public MySoundManager, public SoundNames {
public:
    explicit SoundMaster(bool muted);

    /// Music and effects alike.
    void setMuted(bool muted);

private:
    Connection soundCue_;
    Connection silenceCue_;
};

}  // namespace fizzwick
