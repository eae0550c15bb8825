#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fizzwick {

/// One play of a recording. Destroying it stops the sound, and its completion is then never reported.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// From the start of the recording, so it begins at the start offset.
    virtual double positionMs() const = 0;
    /// 1 is the recording's own level; up to 2.5.
    virtual void setGain(double gain) = 0;
};

/// A sound that is ready to play.
class Recording {
public:
    virtual ~Recording() = default;

    /// Plays once. `onComplete` is called from `Audio::poll`, and may destroy the channel. Throws
    /// `SourceError` if the recording, decoded only now, turns out broken.
    virtual std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                               std::function<void()> onComplete) = 0;
};

/// Sound output.
class Audio {
public:
    virtual ~Audio() = default;

    /// The recording `assets/sounds/<symbol>.ogg`. Opening is cheap: decoding may wait for the first play.
    /// Throws `SourceError` if the file is missing or broken.
    virtual std::unique_ptr<Recording> open(const std::string& symbol) = 0;
    /// Reports the plays that have ended.
    virtual void poll() = 0;
};

}  // namespace fizzwick
