#include "host/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <utility>
#include <vector>

#include "host/SoundFile.h"

namespace fizzwick {
namespace {

constexpr float MAX_GAIN = 2.5F;
/// How early a completion may come: a tick, during which nobody polls, plus one block of the mixer.
constexpr double LEAD_MS = 70;
// A streamed recording is decoded this far ahead of where it plays, which covers a long stall of the game,
// such as a stage being built.
constexpr int PIECES = 4;
constexpr double PIECE_MS = 250;

}  // namespace

/// A recording in OpenAL's memory.
class OpenAlAudio::Buffer final {
public:
    explicit Buffer(const StereoSamples& samples)
        : lengthMs_(500.0 * static_cast<double>(samples.values.size()) / samples.rate) {
        alGenBuffers(1, &id_);
        alBufferData(id_, AL_FORMAT_STEREO16, samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])), samples.rate);
    }
    ~Buffer() { alDeleteBuffers(1, &id_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    const ALuint& id() const { return id_; }
    double lengthMs() const { return lengthMs_; }

private:
    ALuint id_ = 0;
    double lengthMs_;
};

/// A recording too long to keep decoded, as a tune is.
struct OpenAlAudio::Tune {
    std::filesystem::path file;
    std::int64_t frames = 0;
    int rate = 0;

    double lengthMs() const { return 1000.0 * static_cast<double>(frames) / rate; }
};

/// An OpenAL source with what it plays, a round at a time. Destroying it stops it.
class OpenAlAudio::Voice {
public:
    /// `recording` is what it plays, and what a repeat asks for.
    explicit Voice(std::shared_ptr<const void> recording) : recording_(std::move(recording)) {
        alGenSources(1, &id_);
        alSourcef(id_, AL_MAX_GAIN, MAX_GAIN);
        alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    virtual ~Voice() { alDeleteSources(1, &id_); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    virtual void start(double startMs) = 0;
    /// Plays the recording once more after the round playing. False if it was too late for that.
    virtual bool repeat() = 0;
    /// Called at every poll.
    virtual void refill() {}
    virtual double lengthMs() const = 0;

    void setGain(double gain) {
        alSourcef(id_, AL_GAIN, std::clamp(static_cast<float>(gain), 0.F, MAX_GAIN));
    }
    bool holds(const void* recording) const { return recording_.get() == recording; }
    bool sounding() const { return state(AL_SOURCE_STATE) == AL_PLAYING; }
    bool nearlyOver() { return lengthMs() - signedPositionMs() <= LEAD_MS; }
    double positionMs() { return std::max(signedPositionMs(), 0.0); }

protected:
    /// In the round playing; negative while the round before is still playing out.
    virtual double signedPositionMs() = 0;

    ALint state(ALenum what) const {
        ALint value = 0;
        alGetSourcei(id_, what, &value);
        return value;
    }
    ALuint source() const { return id_; }

private:
    std::shared_ptr<const void> recording_;
    ALuint id_ = 0;
};

/// Plays a recording held whole in one buffer, which a repeat queues again.
class OpenAlAudio::HeldVoice final : public Voice {
public:
    explicit HeldVoice(std::shared_ptr<const Buffer> buffer) : Voice(buffer), buffer_(std::move(buffer)) {}

    void start(double startMs) override {
        if (startMs >= buffer_->lengthMs()) return;
        enqueue();
        alSourcef(source(), AL_SEC_OFFSET, static_cast<float>(std::max(startMs, 0.0) / 1000));
        alSourcePlay(source());
    }
    bool repeat() override {
        enqueue();
        return sounding();
    }
    double lengthMs() const override { return buffer_->lengthMs(); }

private:
    void enqueue() { alSourceQueueBuffers(source(), 1, &buffer_->id()); }

    double signedPositionMs() override {
        ALuint played = 0;
        if (state(AL_BUFFERS_PROCESSED) > 0) alSourceUnqueueBuffers(source(), 1, &played);
        float seconds = 0;
        alGetSourcef(source(), AL_SEC_OFFSET, &seconds);
        if (!sounding()) return buffer_->lengthMs();  // OpenAL winds a finished source back to 0.
        return seconds * 1000.0 - (state(AL_BUFFERS_QUEUED) - 1) * buffer_->lengthMs();
    }

    std::shared_ptr<const Buffer> buffer_;
};

/// Plays a tune decoded a piece at a time into a few buffers that take turns, so that it never lies whole in
/// memory. A repeat runs straight on from the end to the start of the file.
class OpenAlAudio::StreamVoice final : public Voice {
public:
    explicit StreamVoice(std::shared_ptr<const Tune> tune)
        : Voice(tune), tune_(std::move(tune)), decoder_(tune_->file) {
        alGenBuffers(PIECES, pieces_.data());
        spare_.assign(pieces_.begin(), pieces_.end());
    }
    ~StreamVoice() override {
        alSourceStop(source());
        alSourcei(source(), AL_BUFFER, 0);  // Buffers still queued cannot be deleted.
        alDeleteBuffers(PIECES, pieces_.data());
    }
    StreamVoice(const StreamVoice&) = delete;
    StreamVoice& operator=(const StreamVoice&) = delete;

    void start(double startMs) override {
        const auto first = static_cast<std::int64_t>(std::max(startMs, 0.0) * tune_->rate / 1000);
        if (first >= tune_->frames || (first > 0 && !decoder_.seek(first))) {
            ended_ = true;
            return;
        }
        base_ = -first;
        fill();
        alSourcePlay(source());
    }
    bool repeat() override {
        if (ended_ && !sounding()) return false;
        ++roundsToCome_;
        base_ += tune_->frames;
        if (std::exchange(ended_, false)) fill();
        return true;
    }
    void refill() override {
        ALint processed = state(AL_BUFFERS_PROCESSED);
        for (; processed > 0; --processed) {
            ALuint piece = 0;
            alSourceUnqueueBuffers(source(), 1, &piece);
            spare_.push_back(piece);
            takenBack_ += queued_.front();
            queued_.pop_front();
        }
        fill();
        // A stall longer than what was decoded ahead runs the source dry, and OpenAL stops it.
        if (!queued_.empty() && state(AL_SOURCE_STATE) == AL_STOPPED) alSourcePlay(source());
    }
    double lengthMs() const override { return tune_->lengthMs(); }

private:
    void fill() {
        while (!ended_ && !spare_.empty()) {
            if (!feed(spare_.back())) return;
            spare_.pop_back();
        }
    }

    /// Decodes the next piece into `piece` and queues it. False at the end of the last round.
    bool feed(ALuint piece) {
        const auto wanted = static_cast<std::size_t>(PIECE_MS * tune_->rate / 1000);
        samples_.clear();
        std::size_t got = 0;
        while (got < wanted) {
            const std::size_t read = decoder_.read(samples_, wanted - got);
            got += read;
            if (read > 0) continue;
            if (roundsToCome_ == 0 || !decoder_.seek(0)) {
                ended_ = true;
                break;
            }
            --roundsToCome_;
        }
        if (got == 0) return false;
        alBufferData(piece, AL_FORMAT_STEREO16, samples_.data(),
                     static_cast<ALsizei>(samples_.size() * sizeof(samples_[0])), tune_->rate);
        alSourceQueueBuffers(source(), 1, &piece);
        queued_.push_back(static_cast<std::int64_t>(got));
        return true;
    }

    double signedPositionMs() override {
        // A source that has finished, or never began, stands at the end; OpenAL winds it back to 0.
        if (ended_ && !sounding()) return lengthMs();
        const std::int64_t waiting = std::accumulate(queued_.begin(), queued_.end(), std::int64_t{0});
        ALint offset = 0;
        alGetSourcei(source(), AL_SAMPLE_OFFSET, &offset);
        const std::int64_t played = takenBack_ + (sounding() ? offset : waiting);
        return 1000.0 * static_cast<double>(played - base_) / tune_->rate;
    }

    std::shared_ptr<const Tune> tune_;
    SoundDecoder decoder_;
    std::array<ALuint, PIECES> pieces_{};
    std::vector<ALuint> spare_;        ///< Pieces not queued.
    std::deque<std::int64_t> queued_;  ///< Frames in each queued piece, in order.
    std::vector<std::int16_t> samples_;
    std::int64_t takenBack_ = 0;  ///< Frames of the pieces played and taken back.
    std::int64_t base_ = 0;       ///< Where, in frames played, the round playing starts.
    int roundsToCome_ = 0;
    bool ended_ = false;  ///< Nothing more will be decoded.
};

struct OpenAlAudio::Play {
    std::shared_ptr<Voice> voice;  ///< Null once complete.
    double lengthMs = 0;
    std::function<void()> onComplete;
};

class OpenAlAudio::Channel final : public SoundChannel {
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
class OpenAlAudio::Sound final : public Recording {
public:
    Sound(OpenAlAudio& audio, std::shared_ptr<const Kept> kept) : audio_(audio), kept_(std::move(kept)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        auto voice = audio_.startVoice(
            kept_.get(), [this] { return std::make_shared<Voicing>(kept_); }, startMs, gain);
        auto play = std::make_shared<Play>(Play{std::move(voice), kept_->lengthMs(), std::move(onComplete)});
        audio_.plays_.emplace_back(play);
        return std::make_unique<Channel>(std::move(play));
    }

private:
    OpenAlAudio& audio_;
    std::shared_ptr<const Kept> kept_;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::on(ALCdevice* device, const std::filesystem::path& soundsDir,
                                             const int* attributes) {
    if (device == nullptr) return nullptr;
    DeviceHandle owned(device, [](ALCdevice* done) { alcCloseDevice(done); });
    // Nothing is sent to effects, so voices need no sends: that spares most of a megabyte.
    std::vector<ALCint> asked;
    for (const int* at = attributes; at != nullptr && *at != 0; at += 2)
        asked.insert(asked.end(), {at[0], at[1]});
    asked.insert(asked.end(), {ALC_MAX_AUXILIARY_SENDS, 0, 0});
    ContextHandle context(alcCreateContext(device, asked.data()), [](ALCcontext* done) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(done);
    });
    if (context == nullptr || alcMakeContextCurrent(context.get()) == ALC_FALSE) return nullptr;
    return std::make_unique<OpenAlAudio>(std::move(owned), std::move(context), soundsDir);
}

OpenAlAudio::OpenAlAudio(DeviceHandle device, ContextHandle context, std::filesystem::path soundsDir)
    : device_(std::move(device)), context_(std::move(context)), soundsDir_(std::move(soundsDir)) {}

std::unique_ptr<Recording> OpenAlAudio::open(const std::string& symbol) {
    const std::filesystem::path file = soundsDir_ / (symbol + ".ogg");
    SoundDecoder decoder(file);
    const Tune tune{file, decoder.frames(), decoder.rate()};
    if (tune.rate > 0 && tune.lengthMs() >= STREAMED_FROM_MS)
        return std::make_unique<Sound<Tune, StreamVoice>>(*this, std::make_shared<const Tune>(tune));
    return std::make_unique<Sound<Buffer, HeldVoice>>(*this,
                                                      std::make_shared<const Buffer>(decoder.readAll()));
}

std::shared_ptr<OpenAlAudio::Voice> OpenAlAudio::startVoice(
    const void* recording, const std::function<std::shared_ptr<Voice>()>& make, double startMs, double gain) {
    if (std::exchange(resting_, false)) alcDeviceResumeSOFT(device_.get());

    const auto tail =
        std::ranges::find_if(tails_, [&](const auto& voice) { return voice->holds(recording); });
    std::shared_ptr<Voice> voice;
    if (startMs == 0 && tail != tails_.end()) {
        voice = *tail;
        tails_.erase(tail);
    }
    const bool queued = voice != nullptr && voice->repeat();
    if (!queued) voice = make();
    voice->setGain(gain);
    if (!queued) voice->start(startMs);
    return voice;
}

void OpenAlAudio::poll() {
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
}

void OpenAlAudio::rest() {
    if (!std::exchange(resting_, true)) alcDevicePauseSOFT(device_.get());
}

}  // namespace fizzwick
