#include "host/Speakers.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "host/SoundFile.h"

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

Speakers::Speakers(const Clock& clock, const std::filesystem::path& soundsDir)
    : soundsDir_(soundsDir),
      opening_(std::async(std::launch::async, [soundsDir] { return SoundOutput::open(soundsDir); })),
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

Audio& Speakers::output() {
    if (opening_.valid()) {
        device_ = opening_.get();
        if (device_ == nullptr) std::cerr << "fizzwick: no sound device; playing without sound\n";
    }
    return device_ != nullptr ? static_cast<Audio&>(device_->mixer()) : silence_;
}

void Speakers::poll() {
    if (!opening_.valid()) output().poll();
}

bool Speakers::busy() const {
    return device_ != nullptr ? device_->mixer().busy() : !silence_.playing().empty();
}

void Speakers::rest() {
    output();  // The device may still be opening.
    if (device_ != nullptr) device_->rest();
}

}  // namespace fizzwick
