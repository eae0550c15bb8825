#pragma once

#include <memory>
#include <optional>

#include "framework/sound/SoundTable.h"
#include "runtime/ports/Audio.h"

namespace fizzwick {

/// One named sound with its one channel. It repeats, pauses, mutes and fades.
class MySound final {
public:
    explicit MySound(SoundRow row);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    /// From the start offset, cutting off the play before.
    void _play(int fadeMs = 0);
    void _stop();
    void _stop_fade(int ms);
    void _chudan();
    void _rePlay();
    void setMuted(bool muted);
    /// One tick of a running fade. True when a fade-out has reached its end, and the sound is to be stopped.
    bool sound_loop();

    bool isPlaying() const { return channel_ != nullptr; }
    bool repeats() const { return row_.plays > 1; }

private:
    /// A straight line between two volumes, walked one step for each 100 ms of playing time.
    struct Fade {
        bool out = false;
        double loudest = 0;
        int steps = 1;
        int done = 0;

        double volume() const;
    };

    void load();
    void startFromTop();
    void startChannel(double fromMs);
    void setVolume(double volume);
    void onPlaybackComplete();

    SoundRow row_;
    std::unique_ptr<Recording> recording_;
    bool broken_ = false;  ///< Its recording failed once, which is told once and not tried again.
    std::unique_ptr<SoundChannel> channel_;
    std::optional<Fade> fade_;
    double volume_ = 0;
    double stoppedAtMs_;
    int lastStep_ = 0;  ///< The step of the playing position that the fade last acted on.
    int playsDone_ = 0;
    bool muted_ = false;
    bool paused_ = false;
};

}  // namespace fizzwick
