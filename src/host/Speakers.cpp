#include "host/Speakers.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "headless/SoundFile.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {

/// A play begun in silence while the device opens, which goes on through the device from where it is once
/// that has opened. Whoever started it holds it through a `Channel`.
struct Speakers::Handover {
    std::string symbol;
    double gain = 1;
    std::function<void()> onComplete;
    std::unique_ptr<SoundChannel> playing;
    bool over = false;
};

class Speakers::Channel final : public SoundChannel {
public:
    explicit Channel(std::shared_ptr<Handover> handover) : handover_(std::move(handover)) {}

    double positionMs() const override { return handover_->playing->positionMs(); }
    void setGain(double gain) override {
        handover_->gain = gain;
        handover_->playing->setGain(gain);
    }

private:
    std::shared_ptr<Handover> handover_;
};

class Speakers::LazyRecording final : public Recording {
public:
    LazyRecording(Speakers& speakers, std::string symbol) : speakers_(speakers), symbol_(std::move(symbol)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        Recording& recording = speakers_.decoded(symbol_);
        if (speakers_.heard()) return recording.play(startMs, gain, std::move(onComplete));
        auto handover = std::make_shared<Handover>(Handover{symbol_, gain, std::move(onComplete)});
        handover->playing = recording.play(startMs, gain, completion(handover));
        std::erase_if(speakers_.handovers_, [](const auto& weak) {
            const auto kept = weak.lock();
            return kept == nullptr || kept->over;
        });
        speakers_.handovers_.push_back(handover);
        return std::make_unique<Channel>(std::move(handover));
    }

    static std::function<void()> completion(const std::shared_ptr<Handover>& handover) {
        return [weak = std::weak_ptr(handover)] {
            const auto kept = weak.lock();
            if (kept == nullptr) return;
            kept->over = true;
            if (kept->onComplete) kept->onComplete();
        };
    }

private:
    Speakers& speakers_;
    std::string symbol_;
};

Speakers::Speakers(const Clock& clock, const std::filesystem::path& soundsDir, Opener openDevice,
                   Waker wakeDevice, Waker recoverDevice, LossCheck isLost)
    : soundsDir_(soundsDir),
      clock_(clock),
      openDevice_(std::move(openDevice)),
      wakeDevice_(std::move(wakeDevice)),
      recoverDevice_(std::move(recoverDevice)),
      isLost_(std::move(isLost)),
      opening_(std::async(std::launch::async, [soundsDir, open = openDevice_] { return open(soundsDir); })),
      patientUntil_(std::chrono::steady_clock::now() + OPENING_PATIENCE),
      silence_(clock, soundsDir) {}

// A sound server that hangs would otherwise keep the game from ending, and the data folder from the next
// start: the device is let go on a thread of its own, opening or open, and that is waited for a moment only.
Speakers::~Speakers() {
    // What was decoded for the device goes first, on this thread.
    tunes_.clear();
    effects_.clear();
    auto letGo = std::make_shared<std::promise<void>>();
    const std::future<void> gone = letGo->get_future();
    std::thread([opening = std::move(opening_), recovering = std::move(recovering_),
                 device = std::move(device_), letGo]() mutable {
        if (recovering.valid()) recovering.wait();
        if (opening.valid()) device = opening.get();
        device.reset();
        letGo->set_value();
    }).detach();
    gone.wait_for(CLOSING_PATIENCE);
}

std::unique_ptr<Recording> Speakers::open(const std::string& symbol) {
    checkSoundFile(soundsDir_ / (symbol + ".ogg"));
    return std::make_unique<LazyRecording>(*this, symbol);
}

// Tunes and effects are kept apart, so that a run of effects does not push the music out: a repeat follows on
// without a gap only from the recording that is playing.
Recording& Speakers::decoded(const std::string& symbol) {
    constexpr std::uintmax_t LARGEST_EFFECT = 200'000;  // Bytes of Ogg.
    constexpr std::size_t EFFECTS_KEPT = 16;
    wake();
    // First, since a device that has just opened takes over what plays, which decodes again.
    Audio& audio = output();
    std::error_code unreadable;
    const bool isTune = file_size(soundsDir_ / (symbol + ".ogg"), unreadable) > LARGEST_EFFECT;
    Recent& recent = isTune ? tunes_ : effects_;

    const auto kept = std::ranges::find(recent, symbol, &Recent::value_type::first);
    if (kept != recent.end()) {
        recent.splice(recent.begin(), recent, kept);
    } else {
        if (recent.size() == (isTune ? 1 : EFFECTS_KEPT)) recent.pop_back();
        recent.emplace_front(symbol, audio.open(symbol));
    }
    return *recent.front().second;
}

// A device usually opens well within the patience, and a tune begun before then is heard. A sound server
// that is slow to answer holds up the sound alone after it, not the game.
Audio& Speakers::output() {
    if (opening_.valid() && opening_.wait_until(patientUntil_) == std::future_status::ready) {
        device_ = opening_.get();
        if (std::exchange(closing_, false)) return silence_;
        if (heard() && toldOfSilence_) std::cerr << "fizzwick: the sound device is back\n";
        if (!heard() && !toldOfSilence_) {
            std::cerr << (device_ == nullptr
                              ? "fizzwick: no sound device; playing without sound\n"
                              : "fizzwick: the sound device did not wake; playing without sound\n");
        }
        toldOfSilence_ = !heard();
        // What was decoded for silence would stay silent, and what plays in it goes on through the device, or
        // through one that comes later.
        if (!heard()) return silence_;
        retryAtMs_.reset();
        tunes_.clear();
        effects_.clear();
        for (const auto& weak : std::exchange(handovers_, {})) {
            const auto handover = weak.lock();
            if (handover == nullptr || handover->over) continue;
            // One the device cannot decode plays on in silence; its next play names the fault.
            try {
                handover->playing = decoded(handover->symbol)
                                        .play(handover->playing->positionMs(), handover->gain,
                                              LazyRecording::completion(handover));
            } catch (const SourceError&) {
                continue;
            }
        }
    }
    return heard() ? static_cast<Audio&>(device_->mixer()) : silence_;
}

void Speakers::wake(bool patient) {
    if (!resting_ || (opening_.valid() && !closing_)) return;
    resting_ = false;
    patientUntil_ =
        std::chrono::steady_clock::now() + (patient ? OPENING_PATIENCE : std::chrono::milliseconds(0));
    if (std::exchange(closing_, false)) {
        opening_ = std::async(std::launch::async,
                              [closing = std::move(opening_), wakeDevice = wakeDevice_]() mutable {
                                  auto device = closing.get();
                                  wakeDevice(*device);
                                  return device;
                              });
    } else if (device_ == nullptr) {
        opening_ =
            std::async(std::launch::async, [dir = soundsDir_, open = openDevice_] { return open(dir); });
    } else {
        opening_ =
            std::async(std::launch::async, [device = std::move(device_), wakeDevice = wakeDevice_]() mutable {
                wakeDevice(*device);
                return std::move(device);
            });
    }
}

void Speakers::poll() {
    Audio& audio = output();
    audio.poll();
    if (&audio != &silence_) silence_.poll();
    recover();
}

// A sound server that quits or restarts takes the device with it, and one that is away at a resume keeps the
// device from waking. Either is looked for again every so often while the game plays, away from its thread
// and without holding up the sounds. What plays goes on in time meanwhile: in the mixer, which a lost device
// keeps going, or else in silence, to go on through the device once it has woken.
void Speakers::recover() {
    const std::int64_t now = clock_.elapsedMs();
    if (recovering_.valid()) {
        if (recovering_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (recovering_.get()) {
            std::cerr << "fizzwick: the sound device is back\n";
            toldOfSilence_ = false;
            retryAtMs_.reset();
        } else {
            retryAtMs_ = now + RECOVERY_INTERVAL_MS;
        }
        return;
    }
    if (device_ == nullptr || resting_ || opening_.valid() || (retryAtMs_ && now < *retryAtMs_)) return;
    if (!device_->awake()) {
        // Just after a wake that failed, the next try waits its turn.
        const bool first = !retryAtMs_;
        retryAtMs_ = now + RECOVERY_INTERVAL_MS;
        if (first) return;
        resting_ = true;
        wake(false);
        return;
    }
    if (!isLost_(*device_)) return;
    if (!toldOfSilence_) std::cerr << "fizzwick: the sound device was lost; playing on without sound\n";
    toldOfSilence_ = true;
    recovering_ = std::async(std::launch::async, [device = device_.get(), recoverDevice = recoverDevice_] {
        return recoverDevice(*device);
    });
}

// A device still opening or being replaced is waited for before a rest, which then closes it and has the next
// play look again.
bool Speakers::busy() const {
    return opening_.valid() || recovering_.valid() || (device_ != nullptr && device_->mixer().busy()) ||
           !silence_.playing().empty();
}

// What was decoded belongs to the device that rests or to silence, and neither is for the plays after it. The
// device closes away from the game's thread, since closing waits on the sound server too; a wake asked for
// meanwhile follows the closing on the same thread.
void Speakers::rest() {
    output();
    if (opening_.valid() || recovering_.valid()) return;
    tunes_.clear();
    effects_.clear();
    resting_ = true;
    retryAtMs_.reset();  // The wake after it is the next try.
    if (!heard()) return;
    closing_ = true;
    opening_ = std::async(std::launch::async, [device = std::move(device_)]() mutable {
        device->rest();
        return std::move(device);
    });
}

}  // namespace fizzwick
