#include "host/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>

#include "headless/SoundFile.h"

namespace fizzwick {
namespace {

constexpr double MAX_GAIN = 2.5;
/// How early a completion may come: a tick, during which nobody polls, plus one block of the output.
constexpr double LEAD_MS = 70;
// A streamed recording is decoded this far ahead of where it plays, a piece at a time, which covers a long
// stall of the game, such as a stage being built.
constexpr int PIECES = 4;
constexpr double PIECE_MS = 250;
constexpr float FULL_SCALE = 32768;
/// A sound cut off or begun mid-wave would click, so it falls silent, comes in or changes its gain over this
/// long.
constexpr double FADE_MS = 5;
/// Sounds that peak together can sum past full scale. Beyond this the mix is rounded off towards it, instead
/// of being cut flat, which crackles. No sound comes near it alone.
constexpr float KNEE = 0.9F;

/// The frame of a recording at this rate that a play from `ms` starts at.
std::int64_t frameAt(double ms, int rate) {
    return static_cast<std::int64_t>(std::max(ms, 0.0) * rate / 1000);
}

double msOf(double frames, int rate) {
    return 1000.0 * frames / rate;
}

/// Adds a frame that lies `part` of the way from `from` to `to`, both left and right in turn.
void addBetween(const std::int16_t* from, const std::int16_t* to, double part, float gain, float* into) {
    for (int side = 0; side < 2; ++side) {
        const double value = from[side] + part * (to[side] - from[side]);
        into[side] += gain * static_cast<float>(value) / FULL_SCALE;
    }
}

/// As it was up to the knee; past it, bent smoothly towards full scale, which only a sum far beyond it
/// reaches.
float rounded(float value) {
    const float size = std::abs(value);
    if (size <= KNEE) return value;
    constexpr float ROOM = 1 - KNEE;
    return std::copysign(KNEE + ROOM * std::tanh((size - KNEE) / ROOM), value);
}

}  // namespace

/// A recording too long to keep decoded, as a tune is.
struct Mixer::Tune {
    std::filesystem::path file;
    std::int64_t frames = 0;
    int rate = 0;

    double lengthMs() const { return msOf(static_cast<double>(frames), rate); }
};

/// Plays a recording a round at a time, stepping through it at its own rate. Its state is the mixer's to
/// guard: `mixInto` runs under the lock, and the rest takes it.
class Mixer::Voice {
public:
    /// `recording` is what it plays, and what a repeat asks for.
    Voice(Mixer& mixer, std::shared_ptr<const void> recording, int rate)
        : mixer_(mixer),
          recording_(std::move(recording)),
          rate_(rate),
          step_(static_cast<double>(rate) / mixer.rate_),
          fadeStep_(static_cast<float>(1000 / (FADE_MS * mixer.rate_))) {}
    virtual ~Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    virtual void start(double startMs) = 0;
    /// Plays the recording once more after the round playing, from `startMs`. False if it was too late for
    /// that.
    virtual bool repeat(double startMs) = 0;
    /// Called at every poll.
    virtual void refill() {}
    virtual double lengthMs() const = 0;
    /// Falls silent for good.
    virtual void end() = 0;
    /// Adds what comes next, at the mixer's rate, to `into`, left and right in turn.
    virtual void mixInto(std::span<float> into) = 0;

    /// Glides to `gain` once it is heard, since a step would click.
    void setGain(double gain) {
        const std::scoped_lock lock(mixer_.mixing_);
        wanted_ = static_cast<float>(std::clamp(gain, 0.0, MAX_GAIN));
        if (!heard_) gain_ = wanted_;
        glide_ = std::abs(wanted_ - gain_) * fadeStep_;
    }
    bool holds(const void* recording) const { return recording_.get() == recording; }
    bool sounding() {
        const std::scoped_lock lock(mixer_.mixing_);
        return soundingNow();
    }
    bool nearlyOver() { return lengthMs() - signedPositionMs() <= LEAD_MS; }
    double positionMs() { return std::max(signedPositionMs(), 0.0); }
    /// Falls silent over a moment, as a voice that is let go does. Under the lock.
    void fadeOut() { ramp_ = -fadeStep_; }
    /// Under the lock.
    bool silent() const { return !soundingNow() || (ramp_ < 0 && level_ <= 0); }

protected:
    /// In the round playing; negative while the round before is still playing out.
    virtual double signedPositionMs() = 0;
    virtual bool soundingNow() const = 0;

    std::mutex& mixing() const { return mixer_.mixing_; }
    int rate() const { return rate_; }
    double step() const { return step_; }
    /// Comes in over a moment from where it starts, unless that is the recording's own beginning. Under the
    /// lock.
    void fadeInFrom(std::int64_t frame) {
        level_ = frame > 0 ? 0 : 1;
        ramp_ = frame > 0 ? fadeStep_ : 0;
    }
    /// The gain for the next frame of the mix, which moves the fade on by a frame.
    float frameGain() {
        heard_ = true;
        const float gain = gain_;
        const float level = level_;
        if (gain_ != wanted_)
            gain_ = gain_ < wanted_ ? std::min(gain_ + glide_, wanted_) : std::max(gain_ - glide_, wanted_);
        if (ramp_ != 0) level_ = std::clamp(level_ + ramp_, 0.F, 1.F);
        return gain * level;
    }

private:
    Mixer& mixer_;
    std::shared_ptr<const void> recording_;
    int rate_;
    double step_;  ///< Frames of the recording to a frame of the mix.
    float fadeStep_;
    float gain_ = 1;
    float wanted_ = 1;    ///< Where the gain glides to.
    float glide_ = 0;     ///< How far it glides at each frame.
    bool heard_ = false;  ///< Mixed at least once.
    float level_ = 1;     ///< Where the fade stands, from silent to full.
    float ramp_ = 0;      ///< How the fade moves at each frame.
};

/// Plays a recording held whole, into which a repeat goes back to where it starts.
class Mixer::HeldVoice final : public Voice {
public:
    HeldVoice(Mixer& mixer, std::shared_ptr<const StereoSamples> samples)
        : Voice(mixer, samples, samples->rate), samples_(std::move(samples)), frames_(samples_->frames()) {}

    void start(double startMs) override {
        const std::int64_t first = frameAt(startMs, rate());
        if (first >= frames_) return;
        const std::scoped_lock lock(mixing());
        rounds_ = {first};
        at_ = static_cast<double>(first);
        fadeInFrom(first);
    }
    bool repeat(double startMs) override {
        const std::int64_t first = frameAt(startMs, rate());
        const std::scoped_lock lock(mixing());
        if (first >= frames_ || !soundingNow()) return false;
        rounds_.push_back(first);
        return true;
    }
    double lengthMs() const override { return msOf(static_cast<double>(frames_), rate()); }
    void end() override {
        const std::scoped_lock lock(mixing());
        rounds_.clear();
    }

    void mixInto(std::span<float> into) override {
        const std::int16_t* values = samples_->values.data();
        for (std::size_t out = 0; out + 1 < into.size(); out += 2) {
            settle();
            if (rounds_.empty()) return;
            const auto frame = static_cast<std::int64_t>(at_);
            const std::int64_t next = std::min(frame + 1, frames_ - 1);
            addBetween(values + 2 * frame, values + 2 * next, at_ - static_cast<double>(frame), frameGain(),
                       &into[out]);
            at_ += step();
        }
        settle();
    }

private:
    /// Past the end of a round, goes on into the next one, as far into it as it went past.
    void settle() {
        while (!rounds_.empty() && at_ >= static_cast<double>(frames_)) {
            const double over = at_ - static_cast<double>(frames_);
            rounds_.pop_front();
            if (!rounds_.empty()) at_ = static_cast<double>(rounds_.front()) + over;
        }
    }

    bool soundingNow() const override { return !rounds_.empty(); }
    double signedPositionMs() override {
        const std::scoped_lock lock(mixing());
        if (rounds_.empty()) return lengthMs();
        if (rounds_.size() == 1) return msOf(at_, rate());
        // The last round asked for is the play's; those before it still play out.
        double ahead = static_cast<double>(frames_) - at_;
        for (auto round = rounds_.begin() + 1; round + 1 < rounds_.end(); ++round)
            ahead += static_cast<double>(frames_ - *round);
        return -msOf(ahead, rate());
    }

    std::shared_ptr<const StereoSamples> samples_;
    std::int64_t frames_;
    std::deque<std::int64_t> rounds_;  ///< Where each round queued starts, the one playing first.
    double at_ = 0;                    ///< The frame playing, in the recording.
};

/// Plays a tune decoded a piece at a time into a ring of frames, so that it never lies whole in memory. A
/// repeat runs straight on from the end to where it starts. Only the poll decodes, outside the lock.
class Mixer::StreamVoice final : public Voice {
public:
    StreamVoice(Mixer& mixer, std::shared_ptr<const Tune> tune)
        : Voice(mixer, tune, tune->rate),
          tune_(std::move(tune)),
          decoder_(tune_->file),
          piece_(static_cast<std::size_t>(PIECE_MS * tune_->rate / 1000)),
          ring_(2 * PIECES * piece_) {}

    void start(double startMs) override {
        const std::int64_t first = frameAt(startMs, tune_->rate);
        if (first >= tune_->frames || (first > 0 && !decoder_.seek(first))) {
            end();
            return;
        }
        {
            const std::scoped_lock lock(mixing());
            from_ = first;
            fadeInFrom(first);
        }
        fill();
    }
    bool repeat(double startMs) override {
        const std::int64_t first = frameAt(startMs, tune_->rate);
        bool wasDecoded = false;
        {
            const std::scoped_lock lock(mixing());
            if (first >= tune_->frames || !soundingNow()) return false;
            starts_.push_back(first);
            roundBegins_ += tune_->frames - std::exchange(from_, first);
            wasDecoded = std::exchange(decoded_, false);
        }
        if (wasDecoded) fill();
        return true;
    }
    void refill() override { fill(); }
    double lengthMs() const override { return tune_->lengthMs(); }
    void end() override {
        const std::scoped_lock lock(mixing());
        decoded_ = true;
        held_ = 0;
    }

    void mixInto(std::span<float> into) override {
        const std::size_t frames = ring_.size() / 2;
        for (std::size_t out = 0; out + 1 < into.size() && held_ > 0; out += 2) {
            const std::size_t next = held_ > 1 ? (head_ + 1) % frames : head_;
            addBetween(&ring_[2 * head_], &ring_[2 * next], part_, frameGain(), &into[out]);
            part_ += step();
            for (; part_ >= 1 && held_ > 0; part_ -= 1) {
                head_ = (head_ + 1) % frames;
                --held_;
                ++played_;
            }
        }
    }

private:
    /// Decodes pieces while the ring has room for one.
    void fill() {
        const std::size_t frames = ring_.size() / 2;
        for (;;) {
            {
                const std::scoped_lock lock(mixing());
                if (decoded_ || frames - held_ < piece_) return;
            }
            const bool last = !decode();
            const std::scoped_lock lock(mixing());
            const std::size_t got = samples_.size() / 2;
            for (std::size_t frame = 0; frame < got; ++frame) {
                const std::size_t to = (head_ + held_ + frame) % frames;
                ring_[2 * to] = samples_[2 * frame];
                ring_[2 * to + 1] = samples_[2 * frame + 1];
            }
            held_ += got;
            if (last) decoded_ = true;
            if (last || got == 0) return;
        }
    }

    /// The next piece into `samples_`, going back to where the next round starts at the end of the file.
    /// False once the last round has been decoded.
    bool decode() {
        samples_.clear();
        std::size_t got = 0;
        while (got < piece_) {
            const std::size_t read = decoder_.read(samples_, piece_ - got);
            got += read;
            if (read > 0) continue;
            if (starts_.empty() || !decoder_.seek(starts_.front())) return false;
            starts_.pop_front();
        }
        return true;
    }

    bool soundingNow() const override { return !decoded_ || held_ > 0; }
    double signedPositionMs() override {
        const std::scoped_lock lock(mixing());
        // One that has finished, or never began, stands at the end.
        if (!soundingNow()) return lengthMs();
        const std::int64_t into = played_ - roundBegins_;
        return msOf(static_cast<double>(into < 0 ? into : from_ + into), tune_->rate);
    }

    std::shared_ptr<const Tune> tune_;
    SoundDecoder decoder_;
    std::size_t piece_;                  ///< Frames decoded at a time.
    std::vector<std::int16_t> samples_;  ///< The piece last decoded.
    std::deque<std::int64_t> starts_;    ///< Where the rounds after the one being decoded start.

    // Guarded by the mixer.
    std::vector<std::int16_t> ring_;
    std::size_t head_ = 0;          ///< The frame playing.
    std::size_t held_ = 0;          ///< Frames decoded and not yet played.
    double part_ = 0;               ///< How far the mix is from the frame playing to the next.
    std::int64_t played_ = 0;       ///< Frames played since the start.
    std::int64_t roundBegins_ = 0;  ///< Where, in frames played, the last round asked for begins.
    std::int64_t from_ = 0;         ///< The frame of the recording that it begins at.
    bool decoded_ = false;          ///< Nothing more will be decoded.
};

struct Mixer::Play {
    std::shared_ptr<Voice> voice;  ///< Null once complete.
    double lengthMs = 0;
    std::function<void()> onComplete;
};

class Mixer::Channel final : public SoundChannel {
public:
    explicit Channel(std::shared_ptr<Play> play) : play_(std::move(play)) {}

    double positionMs() const override { return play_->voice ? play_->voice->positionMs() : play_->lengthMs; }
    void setGain(double gain) override {
        if (play_->voice) play_->voice->setGain(gain);
    }

private:
    std::shared_ptr<Play> play_;
};

/// A recording and how a voice for it is made.
template <class Kept, class Voicing>
class Mixer::Sound final : public Recording {
public:
    Sound(Mixer& mixer, std::shared_ptr<const Kept> kept) : mixer_(mixer), kept_(std::move(kept)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        auto voice = mixer_.startVoice(
            kept_.get(), [this] { return mixer_.listed(std::make_unique<Voicing>(mixer_, kept_)); }, startMs,
            gain);
        auto play = std::make_shared<Play>(Play{std::move(voice), kept_->lengthMs(), std::move(onComplete)});
        mixer_.plays_.emplace_back(play);
        return std::make_unique<Channel>(std::move(play));
    }

private:
    Mixer& mixer_;
    std::shared_ptr<const Kept> kept_;
};

Mixer::Mixer(std::filesystem::path soundsDir, int rate, std::function<bool()> wake)
    : soundsDir_(std::move(soundsDir)), rate_(rate), wake_(std::move(wake)) {}

Mixer::~Mixer() = default;

std::shared_ptr<Mixer::Voice> Mixer::listed(std::unique_ptr<Voice> made) {
    // Listed only once whole, and unlisted before it begins to go, so that `render` never sees it half made.
    // One let go while it sounds fades out first, and the poll unlists it once it is silent.
    const std::scoped_lock lock(mixing_);
    voices_.push_back(made.get());
    return {made.release(), [this](Voice* voice) {
                std::unique_ptr<Voice> gone(voice);  // Before the lock, so deleted once it is let go.
                const std::scoped_lock unlisting(mixing_);
                if (voice->silent()) {
                    std::erase(voices_, voice);
                } else {
                    voice->fadeOut();
                    fading_.push_back(std::move(gone));
                }
            }};
}

void Mixer::sweepFaded() {
    std::vector<std::unique_ptr<Voice>> gone;  // Before the lock, so deleted once it is let go.
    const std::scoped_lock lock(mixing_);
    for (auto& voice : std::exchange(fading_, {})) {
        if (!voice->silent()) {
            fading_.push_back(std::move(voice));
            continue;
        }
        std::erase(voices_, voice.get());
        gone.push_back(std::move(voice));
    }
}

std::unique_ptr<Recording> Mixer::open(const std::string& symbol) {
    const std::filesystem::path file = soundsDir_ / (symbol + ".ogg");
    SoundDecoder decoder(file);
    const Tune tune{file, decoder.frames(), decoder.rate()};
    if (tune.rate > 0 && tune.lengthMs() >= STREAMED_FROM_MS)
        return std::make_unique<Sound<Tune, StreamVoice>>(*this, std::make_shared<const Tune>(tune));
    return std::make_unique<Sound<StereoSamples, HeldVoice>>(
        *this, std::make_shared<const StereoSamples>(decoder.readAll()));
}

std::shared_ptr<Mixer::Voice> Mixer::startVoice(const void* recording,
                                                const std::function<std::shared_ptr<Voice>()>& make,
                                                double startMs, double gain) {
    if (std::exchange(resting_, false) && wake_) {
        unheard_ = !wake_();
        if (unheard_) {
            for (const auto& voice : tails_) voice->end();
            for (const auto& weak : plays_) {
                if (const auto play = weak.lock()) play->voice->end();
            }
        }
    }

    std::shared_ptr<Voice> voice;
    const auto tail = std::ranges::find_if(tails_, [&](const auto& kept) { return kept->holds(recording); });
    if (tail != tails_.end()) {
        voice = *tail;
        tails_.erase(tail);
    }
    const bool queued = voice != nullptr && voice->repeat(startMs);
    if (!queued) voice = make();
    voice->setGain(gain);
    if (queued) return voice;
    // Unheard, a play ends where it begins.
    if (unheard_) {
        voice->end();
    } else {
        voice->start(startMs);
    }
    return voice;
}

void Mixer::poll() {
    for (const auto& weak : plays_) {
        if (const auto play = weak.lock()) play->voice->refill();
    }
    for (const auto& voice : tails_) voice->refill();
    // A completion may start plays or stop others.
    for (const auto& weak : std::exchange(plays_, {})) {
        const auto play = weak.lock();
        if (play == nullptr) continue;
        if (!play->voice->nearlyOver()) {
            plays_.push_back(weak);
            continue;
        }
        tails_.push_back(std::move(play->voice));
        if (play->onComplete) play->onComplete();
    }
    std::erase_if(tails_, [](const auto& voice) { return !voice->sounding(); });
    sweepFaded();
}

void Mixer::render(std::span<float> into) {
    std::ranges::fill(into, 0.F);
    const std::scoped_lock lock(mixing_);
    for (Voice* voice : voices_) voice->mixInto(into);
    for (float& value : into) value = rounded(value);
}

}  // namespace fizzwick
