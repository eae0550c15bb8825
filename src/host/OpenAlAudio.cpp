#include "host/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "host/SoundFile.h"

namespace fizzwick {
namespace {

constexpr float MAX_GAIN = 2.5F;
/// How early a completion may come: a tick, during which nobody polls, plus one block of the mixer.
constexpr double LEAD_MS = 70;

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

/// An OpenAL source with its recording. Destroying it stops it.
class OpenAlAudio::Voice final {
public:
    explicit Voice(std::shared_ptr<const Buffer> buffer) : buffer_(std::move(buffer)) {
        alGenSources(1, &id_);
        alSourcef(id_, AL_MAX_GAIN, MAX_GAIN);
        alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~Voice() { alDeleteSources(1, &id_); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void start(double startMs) {
        if (startMs >= buffer_->lengthMs()) return;
        enqueue();
        alSourcef(id_, AL_SEC_OFFSET, static_cast<float>(std::max(startMs, 0.0) / 1000));
        alSourcePlay(id_);
    }
    /// Queues the recording once more. False if it was too late for that.
    bool repeat() {
        enqueue();
        return sounding();
    }
    void setGain(double gain) {
        alSourcef(id_, AL_GAIN, std::clamp(static_cast<float>(gain), 0.F, MAX_GAIN));
    }

    bool holds(const Buffer& buffer) const { return buffer_.get() == &buffer; }
    bool sounding() const { return state(AL_SOURCE_STATE) == AL_PLAYING; }
    bool nearlyOver() { return buffer_->lengthMs() - signedPositionMs() <= LEAD_MS; }
    double positionMs() { return std::max(signedPositionMs(), 0.0); }

private:
    void enqueue() { alSourceQueueBuffers(id_, 1, &buffer_->id()); }

    ALint state(ALenum what) const {
        ALint value = 0;
        alGetSourcei(id_, what, &value);
        return value;
    }

    /// Negative while the round before is still playing out.
    double signedPositionMs() {
        ALuint played = 0;
        if (state(AL_BUFFERS_PROCESSED) > 0) alSourceUnqueueBuffers(id_, 1, &played);
        float seconds = 0;
        alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
        if (!sounding()) return buffer_->lengthMs();  // OpenAL winds a finished source back to 0.
        return seconds * 1000.0 - (state(AL_BUFFERS_QUEUED) - 1) * buffer_->lengthMs();
    }

    std::shared_ptr<const Buffer> buffer_;
    ALuint id_ = 0;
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

class OpenAlAudio::Sound final : public Recording {
public:
    Sound(OpenAlAudio& audio, const StereoSamples& samples)
        : audio_(audio), buffer_(std::make_shared<Buffer>(samples)) {}

    std::unique_ptr<SoundChannel> play(double startMs, double gain,
                                       std::function<void()> onComplete) override {
        auto play = std::make_shared<Play>(
            Play{audio_.startVoice(buffer_, startMs, gain), buffer_->lengthMs(), std::move(onComplete)});
        audio_.plays_.emplace_back(play);
        return std::make_unique<Channel>(std::move(play));
    }

private:
    OpenAlAudio& audio_;
    std::shared_ptr<const Buffer> buffer_;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::on(ALCdevice* device, const std::filesystem::path& soundsDir,
                                             const int* attributes) {
    if (device == nullptr) return nullptr;
    DeviceHandle owned(device, [](ALCdevice* done) { alcCloseDevice(done); });
    ContextHandle context(alcCreateContext(device, attributes), [](ALCcontext* done) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(done);
    });
    if (context == nullptr || alcMakeContextCurrent(context.get()) == ALC_FALSE) return nullptr;
    return std::make_unique<OpenAlAudio>(std::move(owned), std::move(context), soundsDir);
}

OpenAlAudio::OpenAlAudio(DeviceHandle device, ContextHandle context, std::filesystem::path soundsDir)
    : device_(std::move(device)), context_(std::move(context)), soundsDir_(std::move(soundsDir)) {}

std::unique_ptr<Recording> OpenAlAudio::open(const std::string& symbol) {
    return std::make_unique<Sound>(*this, decodeSoundFile(soundsDir_ / (symbol + ".ogg")));
}

std::shared_ptr<OpenAlAudio::Voice> OpenAlAudio::startVoice(const std::shared_ptr<const Buffer>& buffer,
                                                            double startMs, double gain) {
    if (std::exchange(resting_, false)) alcDeviceResumeSOFT(device_.get());

    const auto tail = std::ranges::find_if(tails_, [&](const auto& voice) { return voice->holds(*buffer); });
    std::shared_ptr<Voice> voice;
    if (startMs == 0 && tail != tails_.end()) {
        voice = *tail;
        tails_.erase(tail);
    }
    const bool queued = voice != nullptr && voice->repeat();
    if (!queued) voice = std::make_shared<Voice>(buffer);
    voice->setGain(gain);
    if (!queued) voice->start(startMs);
    return voice;
}

void OpenAlAudio::poll() {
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
