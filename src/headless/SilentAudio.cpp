/*
 * Imitates playback by arithmetic on the clock. A recording makes a play, the channel handed out
 * owns it, and the audio keeps only a weak reference, so dropping the channel silences it without
 * a callback. Positions are worked out when asked for, but completion is noticed only in `poll`.
 */
#include "headless/SilentAudio.h"

#include <algorithm>
#include <optional>

#include "headless/SoundFile.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {

// The state that a channel shares with the audio's list. It refers to the clock, which has to
// outlive it.
struct SilentAudio::Play {
    const Clock& clock;
    std::string symbol;
    double zeroMs = 0;  ///< When the recording's first sample would have sounded.
    double lengthMs = 0;
    double gain = 0;
    std::function<void()> onComplete;
    bool ended = false;

    // Started from 300 ms when the clock shows 5000, a play has `zeroMs` 4700, so at 5500 it
    // stands at 800. It stops at the recording's length.
    double positionMs() const { return std::min(static_cast<double>(clock.elapsedMs()) - zeroMs, lengthMs); }
};

class SilentAudio::Channel final : public SoundChannel {
public:
    explicit Channel(std::shared_ptr<Play> play) : play_(std::move(play)) {}

    double positionMs() const override { return play_->positionMs(); }
    void setGain(double gain) override { play_->gain = gain; }

private:
    std::shared_ptr<Play> play_;
};

class SilentAudio::Sound final : public Recording {
public:
    Sound(SilentAudio& audio, std::string symbol, std::filesystem::path file)
        : audio_(audio), symbol_(std::move(symbol)), file_(std::move(file)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        const double zeroMs = static_cast<double>(audio_.clock_.elapsedMs()) - startMs;
        // The length is read before the play is listed, so a file that cannot be decoded throws
        // here and leaves no trace in the list.
        auto play = std::make_shared<Play>(
            Play{audio_.clock_, symbol_, zeroMs, lengthMs(), gain, std::move(onComplete)});
        audio_.plays_.emplace_back(play);
        // The play is listed by now, so a listener already finds it in `playing()`.
        audio_.started.emit(symbol_);
        return std::make_unique<Channel>(std::move(play));
    }

private:
    // Read as the game reads it, so that a recording the game could not play does not pass here.
    double lengthMs() {
        // Decoded at the first play and then kept, so later plays do not open the file again.
        if (!lengthMs_) {
            const SoundDecoder sound(file_);
            lengthMs_ = static_cast<double>(sound.frames()) * 1000 / sound.rate();
        }
        return *lengthMs_;
    }

    SilentAudio& audio_;
    std::string symbol_;
    std::filesystem::path file_;
    std::optional<double> lengthMs_;
};

SilentAudio::SilentAudio(const Clock& clock, std::filesystem::path soundsDir)
    : clock_(clock), soundsDir_(std::move(soundsDir)) {}

std::unique_ptr<Recording> SilentAudio::open(const std::string& symbol) {
    auto file = soundsDir_ / (symbol + ".ogg");
    // Only the presence of the file is checked here; its contents are first read when it is
    // played.
    if (!std::filesystem::exists(file)) throw SourceError({file.string()}, "the recording is missing");
    return std::make_unique<Sound>(*this, symbol, std::move(file));
}

void SilentAudio::poll() {
    std::erase_if(plays_, [](const auto& weak) { return weak.expired() || weak.lock()->ended; });
    // A completion callback may start another play, which appends to `plays_`, so the loop walks a
    // copy.
    for (const auto& weak : std::vector(plays_)) {
        const auto play = weak.lock();
        // An earlier callback in this same loop may have dropped the channel, hence the check for
        // null.
        if (!play || play->positionMs() < play->lengthMs) continue;
        // Set before the callback, so that `isPlaying` no longer counts this play when asked from
        // there. The local `play` keeps the state alive even if the callback destroys the channel.
        play->ended = true;
        if (play->onComplete) play->onComplete();
    }
}

std::vector<SilentAudio::Playing> SilentAudio::playing() const {
    std::vector<Playing> all;
    for (const auto& weak : plays_) {
        if (const auto play = weak.lock(); play && !play->ended)
            all.push_back({play->symbol, play->positionMs(), play->gain});
    }
    return all;
}

bool SilentAudio::isPlaying(const std::string& symbol) const {
    return std::ranges::count(playing(), symbol, &Playing::symbol) != 0;
}

}  // namespace fizzwick
