#pragma once

#include <AL/alc.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/ports/Audio.h"

namespace fizzwick {

/// Sound through OpenAL. Opening a recording decodes it.
///
/// The game repeats a sound by playing it again when it completes. So that this leaves no gap, a completion
/// is reported a moment early while the sound plays out, and a repeat asked for then is queued behind it.
class OpenAlAudio final : public Audio {
public:
    /// Takes over an open device. Null if there is none, or it cannot be used.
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
    class Voice;
    class Channel;
    class Sound;
    struct Play;

    std::shared_ptr<Voice> startVoice(const std::shared_ptr<const Buffer>& buffer, double startMs,
                                      double gain);

    DeviceHandle device_;
    ContextHandle context_;
    std::filesystem::path soundsDir_;
    std::vector<std::weak_ptr<Play>> plays_;
    std::vector<std::shared_ptr<Voice>> tails_;  ///< Reported as complete, but still sounding.
    bool resting_ = false;
};

}  // namespace fizzwick
