#pragma once

#include <AL/alc.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ports/Audio.h"

namespace fizzwick {

/// Sound through OpenAL. Opening a recording decodes it, unless it is as long as a tune: that is decoded a
/// little at a time as it plays.
///
/// The game repeats a sound by playing it again when it completes. So that this leaves no gap, a completion
/// is reported a moment early while the sound plays out, and a repeat asked for then is queued behind it.
class OpenAlAudio final : public Audio {
public:
    static constexpr double STREAMED_FROM_MS = 20'000;

    /// Takes over an open device, with the context `attributes` in pairs ended by a zero, if any. Null if
    /// there is no device, or it cannot be used.
    static std::unique_ptr<OpenAlAudio> on(ALCdevice* device, const std::filesystem::path& soundsDir,
                                           const int* attributes = nullptr);

    using DeviceHandle = std::unique_ptr<ALCdevice, void (*)(ALCdevice*)>;
    using ContextHandle = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;
    OpenAlAudio(DeviceHandle device, ContextHandle context, std::filesystem::path soundsDir);

    std::unique_ptr<Recording> open(const std::string& symbol) override;
    void poll() override;

    bool busy() const { return !plays_.empty() || !tails_.empty(); }
    /// Stops the mixer, which works even through silence, until the next play.
    void rest();

private:
    class Buffer;
    struct Tune;
    class Voice;
    class HeldVoice;
    class StreamVoice;
    class Channel;
    template <class Kept, class Voicing>
    class Sound;
    struct Play;

    /// A voice for `recording`: one that is playing it out is asked to repeat it, else `make` makes one.
    std::shared_ptr<Voice> startVoice(const void* recording,
                                      const std::function<std::shared_ptr<Voice>()>& make, double startMs,
                                      double gain);

    DeviceHandle device_;
    ContextHandle context_;
    std::filesystem::path soundsDir_;
    std::vector<std::weak_ptr<Play>> plays_;
    std::vector<std::shared_ptr<Voice>> tails_;  ///< Reported as complete, but still sounding.
    bool resting_ = false;
};

}  // namespace fizzwick
