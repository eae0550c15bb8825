#include "host/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "host/SoundFile.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

constexpr float MAX_GAIN = 2.5F;
/// How early a completion may come: a tick, during which nobody polls, plus one block of the mixer.
constexpr double LEAD_MS = 70;
// A streamed recording is decoded this far ahead of where it plays, which covers a long stall of the game,
// such as a stage being built.
constexpr int PIECES = 4;
constexpr double PIECE_MS = 250;

/// The frame of a recording at this rate that a play from `ms` starts at.
std::int64_t frameAt(double ms, int rate) {
    return static_cast<std::int64_t>(std::max(ms, 0.0) * rate / 1000);
}

}  // namespace

/// A recording in OpenAL's memory, and the rest of it from where a repeat starts, made when first wanted.
class OpenAlAudio::Buffer final {
public:
    Buffer(std::filesystem::path file, const StereoSamples& samples)
        : file_(std::move(file)), rate_(samples.rate), whole_(samples) {}

    double lengthMs() const { return whole_.lengthMs; }
    /// The recording from `startMs` on, with its start: where in the recording its first sample lies.
    std::pair<ALuint, double> from(double startMs) const {
        if (startMs <= 0) return {whole_.id, 0};
        const std::int64_t frame = frameAt(startMs, rate_);
        auto part = parts_.find(frame);
        if (part == parts_.end()) {
            try {
                SoundDecoder decoder(file_);
                if (!decoder.seek(frame)) return {whole_.id, 0};
                part = parts_.try_emplace(frame, decoder.readAll()).first;
            } catch (const SourceError&) {
                return {whole_.id, 0};  // The repeat then starts at the start, which is better than none.
            }
        }
        return {part->second.id, 1000.0 * static_cast<double>(frame) / rate_};
    }

private:
    struct Part {
        explicit Part(const StereoSamples& samples)
            : lengthMs(500.0 * static_cast<double>(samples.values.size()) / samples.rate) {
            alGenBuffers(1, &id);
            alBufferData(id, AL_FORMAT_STEREO16, samples.values.data(),
                         static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])),
                         samples.rate);
        }
        ~Part() { alDeleteBuffers(1, &id); }
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;

        ALuint id = 0;
        double lengthMs;
    };

    std::filesystem::path file_;
    int rate_;
    Part whole_;
    mutable std::map<std::int64_t, Part> parts_;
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
    /// Plays the recording once more after the round playing, from `startMs`. False if it was too late for
    /// that.
    virtual bool repeat(double startMs) = 0;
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

/// Plays a recording held whole in one buffer, which a repeat queues again from where it starts.
class OpenAlAudio::HeldVoice final : public Voice {
public:
    explicit HeldVoice(std::shared_ptr<const Buffer> buffer) : Voice(buffer), buffer_(std::move(buffer)) {}

    void start(double startMs) override {
        if (startMs >= buffer_->lengthMs()) return;
        enqueue(0);
        alSourcef(source(), AL_SEC_OFFSET, static_cast<float>(std::max(startMs, 0.0) / 1000));
        alSourcePlay(source());
    }
    bool repeat(double startMs) override {
        if (startMs >= buffer_->lengthMs()) return false;
        enqueue(startMs);
        return sounding();
    }
    double lengthMs() const override { return buffer_->lengthMs(); }

private:
    /// A round queued: where in the recording its buffer starts.
    void enqueue(double startMs) {
        const auto [id, from] = buffer_->from(startMs);
        alSourceQueueBuffers(source(), 1, &id);
        rounds_.push_back(from);
    }

    double signedPositionMs() override {
        if (state(AL_BUFFERS_PROCESSED) > 0 && rounds_.size() > 1) {
            ALuint played = 0;
            alSourceUnqueueBuffers(source(), 1, &played);
            rounds_.pop_front();
        }
        float seconds = 0;
        alGetSourcef(source(), AL_SEC_OFFSET, &seconds);
        if (!sounding()) return buffer_->lengthMs();  // OpenAL winds a finished source back to 0.
        // The offset runs through every buffer queued, each a round from its start to the end.
        double before = 0;
        for (auto round = rounds_.begin(); round + 1 < rounds_.end(); ++round)
            before += buffer_->lengthMs() - *round;
        const double intoLast = seconds * 1000.0 - before;
        return intoLast < 0 ? intoLast : rounds_.back() + intoLast;
    }

    std::shared_ptr<const Buffer> buffer_;
    std::deque<double> rounds_;
};

/// Plays a tune decoded a piece at a time into a few buffers that take turns, so that it never lies whole in
/// memory. A repeat runs straight on from the end to where it starts.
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
        const std::int64_t first = frameAt(startMs, tune_->rate);
        if (first >= tune_->frames || (first > 0 && !decoder_.seek(first))) {
            ended_ = true;
            return;
        }
        from_ = first;
        fill();
        alSourcePlay(source());
    }
    bool repeat(double startMs) override {
        const std::int64_t first = frameAt(startMs, tune_->rate);
        if (first >= tune_->frames || (ended_ && !sounding())) return false;
        starts_.push_back(first);
        roundBegins_ += tune_->frames - std::exchange(from_, first);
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
            if (starts_.empty() || !decoder_.seek(starts_.front())) {
                ended_ = true;
                break;
            }
            starts_.pop_front();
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
        const std::int64_t into = played - roundBegins_;
        return 1000.0 * static_cast<double>(into < 0 ? into : from_ + into) / tune_->rate;
    }

    std::shared_ptr<const Tune> tune_;
    SoundDecoder decoder_;
    std::array<ALuint, PIECES> pieces_{};
    std::vector<ALuint> spare_;        ///< Pieces not queued.
    std::deque<std::int64_t> queued_;  ///< Frames in each queued piece, in order.
    std::vector<std::int16_t> samples_;
    std::int64_t takenBack_ = 0;       ///< Frames of the pieces played and taken back.
    std::int64_t roundBegins_ = 0;     ///< Where, in frames played, the last round asked for begins.
    std::int64_t from_ = 0;            ///< The frame of the recording that it begins at.
    std::deque<std::int64_t> starts_;  ///< The same for the rounds that follow the one being decoded.
    bool ended_ = false;               ///< Nothing more will be decoded.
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
    return std::make_unique<Sound<Buffer, HeldVoice>>(
        *this, std::make_shared<const Buffer>(file, decoder.readAll()));
}

std::shared_ptr<OpenAlAudio::Voice> OpenAlAudio::startVoice(
    const void* recording, const std::function<std::shared_ptr<Voice>()>& make, double startMs, double gain) {
    if (std::exchange(resting_, false)) alcDeviceResumeSOFT(device_.get());

    const auto tail =
        std::ranges::find_if(tails_, [&](const auto& voice) { return voice->holds(recording); });
    std::shared_ptr<Voice> voice;
    if (tail != tails_.end()) {
        voice = *tail;
        tails_.erase(tail);
    }
    const bool queued = voice != nullptr && voice->repeat(startMs);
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
