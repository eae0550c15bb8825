#include "host/Speakers.h"

#include <iostream>
#include <utility>

#include "host/SoundFile.h"

namespace fizzwick {

class Speakers::LazyRecording final : public Recording {
public:
    LazyRecording(Speakers& speakers, std::string symbol) : speakers_(speakers), symbol_(std::move(symbol)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        if (recording_ == nullptr) recording_ = speakers_.output().open(symbol_);
        return recording_->play(startMs, gain, std::move(onComplete));
    }

private:
    Speakers& speakers_;
    std::string symbol_;
    std::unique_ptr<Recording> recording_;
};

Speakers::Speakers(const Clock& clock, const std::filesystem::path& soundsDir)
    : soundsDir_(soundsDir),
      opening_(std::async(std::launch::async,
                          [soundsDir] { return OpenAlAudio::on(alcOpenDevice(nullptr), soundsDir); })),
      silence_(clock, soundsDir) {}

std::unique_ptr<Recording> Speakers::open(const std::string& symbol) {
    checkSoundFile(soundsDir_ / (symbol + ".ogg"));
    return std::make_unique<LazyRecording>(*this, symbol);
}

Audio& Speakers::output() {
    if (opening_.valid()) {
        device_ = opening_.get();
        if (device_ == nullptr) std::cerr << "fizzwick: no sound device; playing without sound\n";
    }
    return device_ != nullptr ? static_cast<Audio&>(*device_) : silence_;
}

void Speakers::poll() {
    if (!opening_.valid()) output().poll();
}

bool Speakers::busy() const {
    return device_ != nullptr ? device_->busy() : !silence_.playing().empty();
}

void Speakers::rest() {
    if (&output() == device_.get()) device_->rest();
}

}  // namespace fizzwick
