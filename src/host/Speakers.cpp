#include "host/Speakers.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <utility>

#include "headless/SoundFile.h"

namespace fizzwick {

class Speakers::LazyRecording final : public Recording {
public:
    LazyRecording(Speakers& speakers, std::string symbol) : speakers_(speakers), symbol_(std::move(symbol)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        return speakers_.decoded(symbol_).play(startMs, gain, std::move(onComplete));
    }

private:
    Speakers& speakers_;
    std::string symbol_;
};

Speakers::Speakers(const Clock& clock, const std::filesystem::path& soundsDir, const Opener& openDevice)
    : soundsDir_(soundsDir),
      opening_(std::async(std::launch::async, [soundsDir, openDevice] { return openDevice(soundsDir); })),
      patientUntil_(std::chrono::steady_clock::now() + OPENING_PATIENCE),
      silence_(clock, soundsDir) {}

std::unique_ptr<Recording> Speakers::open(const std::string& symbol) {
    checkSoundFile(soundsDir_ / (symbol + ".ogg"));
    return std::make_unique<LazyRecording>(*this, symbol);
}

// Tunes and effects are kept apart, so that a run of effects does not push the music out: a repeat follows on
// without a gap only from the recording that is playing.
Recording& Speakers::decoded(const std::string& symbol) {
    constexpr std::uintmax_t LARGEST_EFFECT = 200'000;  // Bytes of Ogg.
    constexpr std::size_t EFFECTS_KEPT = 16;
    std::error_code unreadable;
    const bool isTune = file_size(soundsDir_ / (symbol + ".ogg"), unreadable) > LARGEST_EFFECT;
    Recent& recent = isTune ? tunes_ : effects_;

    const auto kept = std::ranges::find(recent, symbol, &Recent::value_type::first);
    if (kept != recent.end()) {
        recent.splice(recent.begin(), recent, kept);
    } else {
        if (recent.size() == (isTune ? 1 : EFFECTS_KEPT)) recent.pop_back();
        recent.emplace_front(symbol, output().open(symbol));
    }
    return *recent.front().second;
}

// A device usually opens well within the patience, and a tune begun before then is heard. A sound server
// that is slow to answer holds up the sound alone after it, not the game.
Audio& Speakers::output() {
    if (opening_.valid() && opening_.wait_until(patientUntil_) == std::future_status::ready) {
        device_ = opening_.get();
        if (device_ == nullptr) std::cerr << "fizzwick: no sound device; playing without sound\n";
        // What was decoded for silence would stay silent; the plays of it end in their time.
        if (device_ != nullptr) {
            tunes_.clear();
            effects_.clear();
        }
    }
    return device_ != nullptr ? static_cast<Audio&>(device_->mixer()) : silence_;
}

void Speakers::poll() {
    Audio& audio = output();
    audio.poll();
    if (&audio != &silence_) silence_.poll();
}

bool Speakers::busy() const {
    return (device_ != nullptr && device_->mixer().busy()) || !silence_.playing().empty();
}

void Speakers::rest() {
    output();
    if (device_ != nullptr) device_->rest();
}

}  // namespace fizzwick
