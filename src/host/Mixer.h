#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "runtime/ports/Audio.h"

namespace fizzwick {

/// Mixes the game's sounds into stereo at one rate, for whatever plays it out. Opening a recording decodes
/// it, unless it is as long as a tune: that is decoded a little at a time as it plays, at each poll.
///
/// The game repeats a sound by playing it again when it completes. So that this leaves no gap, a completion
/// is reported a moment early while the sound plays out, and a repeat asked for then follows it at the very
/// next sample.
///
/// `render` may be called from another thread than the rest.
class Mixer final : public Audio {
public:
    static constexpr double STREAMED_FROM_MS = 20'000;

    /// `wake` is called before a play while the mixer rests, and answers false if nothing can play it out:
    /// then every play ends at once, and so do those to come, until a wake after the next rest succeeds.
    Mixer(std::filesystem::path soundsDir, int rate, std::function<bool()> wake = {});
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::unique_ptr<Recording> open(const std::string& symbol) override;
    void poll() override;

    /// Left and right in turn, each from -1 to 1, in place of what `into` held.
    void render(std::span<float> into);

    bool busy() const { return !plays_.empty() || !tails_.empty() || !fading_.empty(); }
    /// Whatever plays it out may stop asking for `render` until the next play, which wakes it first.
    void rest() { resting_ = true; }

private:
    class Voice;
    class HeldVoice;
    class StreamVoice;
    class Channel;
    template <class Kept, class Voicing>
    class Sound;
    struct Play;
    struct Tune;

    /// Shares `made` with `render`.
    std::shared_ptr<Voice> listed(std::unique_ptr<Voice> made);
    /// A voice for `recording`: one that is playing it out is asked to repeat it, else `make` makes one.
    std::shared_ptr<Voice> startVoice(const void* recording,
                                      const std::function<std::shared_ptr<Voice>()>& make, double startMs,
                                      double gain);
    /// Unlists and deletes the voices that have faded out.
    void sweepFaded();

    /// Guards what `render` reads: every voice's state, and the list of them. The voices below unlist
    /// themselves as they go, so these come first.
    mutable std::mutex mixing_;
    std::vector<Voice*> voices_;

    std::filesystem::path soundsDir_;
    int rate_;
    std::function<bool()> wake_;
    bool resting_ = false;
    bool unheard_ = false;                        ///< Nothing plays the mix out.
    std::vector<std::unique_ptr<Voice>> fading_;  ///< Let go while sounding; guarded by `mixing_`.
    std::vector<std::weak_ptr<Play>> plays_;
    std::vector<std::shared_ptr<Voice>> tails_;  ///< Reported as complete, but still sounding.
};

}  // namespace fizzwick
