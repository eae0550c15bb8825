#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <gmock/gmock.h>
#include <sndfile.hh>

#include <array>
#include <cmath>
#include <numbers>

#include "headless/Headless.h"
#include "host/OpenAlAudio.h"
#include "host/Speakers.h"
#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

constexpr int RATE = 48'000;
constexpr double LEVEL = 0.2;

/// OpenAL mixing into memory, with a tone to play, half a second long unless told.
class Loopback : public testing::Test {
protected:
    explicit Loopback(double toneMs = 500) : toneMs(toneMs) {
        std::vector<float> tone(static_cast<std::size_t>(toneMs * RATE / 1000));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<float>(
                LEVEL * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(i) / RATE));
        }
        SndfileHandle((sounds.path() / "Tone.ogg").string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1,
                      RATE)
            .write(tone.data(), std::ssize(tone));
        recording = audio->open("Tone");
    }

    /// Mixes without polling, and answers the level of the tone in the left speaker.
    double listen(int ms) {
        const int frames = RATE / 1000 * ms;
        std::vector<float> mixed(2 * static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(device, mixed.data(), frames);
        double energy = 0;
        for (std::size_t i = 0; i < mixed.size(); i += 2) energy += mixed[i] * mixed[i];
        return std::sqrt(2 * energy / frames);
    }

    /// Plays the last 300 ms: the play completes once, a little before its end, and is heard to it.
    void playTheEnd() {
        auto channel = recording->play(toneMs - 300, 1, count);
        listen(100);
        audio->poll();
        EXPECT_NEAR(channel->positionMs(), toneMs - 200, 2);
        EXPECT_EQ(completions, 0);

        listen(170);
        audio->poll();
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(channel->positionMs(), toneMs, 2);
        channel.reset();
        EXPECT_NEAR(listen(25), LEVEL, 0.02);

        listen(50);
        audio->poll();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(audio->busy());
    }

    /// Plays from `fromMs`, and from `againMs` at every completion, for 1.7 s with no gap or overlap heard.
    /// Answers the last play.
    std::unique_ptr<SoundChannel> playOnAndOn(double fromMs, double againMs = 0) {
        std::unique_ptr<SoundChannel> channel;
        std::function<void()> again = [&] {
            ++completions;
            channel = recording->play(againMs, 1, again);
        };
        channel = recording->play(fromMs, 1, again);
        listen(10);
        for (int ms = 10; ms < 1700; ms += 5) {
            EXPECT_NEAR(listen(5), LEVEL, 0.04) << ms;
            if (HasFailure()) break;
            if (ms % 40 == 0) audio->poll();
        }
        return channel;
    }

    static constexpr std::array FORMAT{ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       RATE,
                                       0};
    double toneMs;
    TempDir sounds;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::on(device, sounds.path(), FORMAT.data());
    std::unique_ptr<Recording> recording;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Loopback, GainOneIsTheRecordingsOwnLevelAndMoreAmplifies) {
    const auto channel = recording->play(0, 1, count);
    for (const double gain : {1.0, 2.5, 0.5, 0.0}) {
        channel->setGain(gain);
        listen(30);
        EXPECT_NEAR(listen(50), gain * LEVEL, 0.02) << gain;
    }
}

TEST_F(Loopback, APlayRunsFromItsOffsetCompletesOnceAndIsHeardToItsEnd) {
    playTheEnd();
}

TEST_F(Loopback, ADroppedChannelFallsSilentAndNeverCompletes) {
    auto channel = recording->play(0, 1, count);
    listen(50);
    channel.reset();
    listen(30);
    EXPECT_NEAR(listen(600), 0, 0.001);
    audio->poll();
    EXPECT_EQ(completions, 0);

    channel = recording->play(9000, 1, count);
    audio->poll();
    EXPECT_EQ(completions, 1) << "an offset past the end completes at once";
}

TEST_F(Loopback, PlayingAgainOnCompletionLoopsWithoutGapOrOverlap) {
    const auto channel = playOnAndOn(0);
    EXPECT_EQ(completions, 3);
    EXPECT_NEAR(channel->positionMs(), 200, 2);
}

// A loop that skips its first 100 ms on every round, as the tomb's rumble does. Whole cycles of the tone fit
// in those, so that the rounds join without a kink.
TEST_F(Loopback, PlayingAgainFromAnOffsetOnCompletionLoopsWithoutGapOrOverlap) {
    const auto channel = playOnAndOn(100, 100);
    EXPECT_EQ(completions, 4) << "each round is 400 ms";
    EXPECT_NEAR(channel->positionMs(), 200, 2);
}

/// The same, with a tone as long as a tune, which is decoded as it plays. It ends half a second after
/// `NEAR_END`.
class Streaming : public Loopback {
protected:
    static constexpr double NEAR_END = OpenAlAudio::STREAMED_FROM_MS;
    Streaming() : Loopback(NEAR_END + 500) {}
};

TEST_F(Streaming, APlayRunsFromItsOffsetCompletesOnceAndIsHeardToItsEnd) {
    playTheEnd();
}

TEST_F(Streaming, PlayingAgainOnCompletionRunsOnFromTheStartWithoutGap) {
    const auto channel = playOnAndOn(NEAR_END);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(channel->positionMs(), 1200, 2);
}

// As a tune does, which skips the little that its file holds before the music.
TEST_F(Streaming, PlayingAgainFromAnOffsetOnCompletionRunsOnFromThereWithoutGapOrOverlap) {
    const auto channel = playOnAndOn(NEAR_END, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(channel->positionMs(), 1230, 2);
}

// Nothing polls while a stage is built. Past what was decoded ahead the tune falls silent, and then goes on
// from where it stopped.
TEST_F(Streaming, AfterAStallLongerThanWhatWasDecodedItGoesOnWhereItStopped) {
    const auto channel = recording->play(0, 1, count);
    listen(1500);
    const double stopped = channel->positionMs();
    EXPECT_GT(stopped, 500);
    EXPECT_LT(stopped, 1400);
    EXPECT_NEAR(listen(50), 0, 0.001);
    audio->poll();
    listen(10);
    EXPECT_NEAR(listen(40), LEVEL, 0.02);
    EXPECT_NEAR(channel->positionMs(), stopped + 50, 2);
    EXPECT_EQ(completions, 0);
}

TEST(SpeakersOpening, NamesARecordingThatIsMissingOrBroken) {
    const TempDir sounds;
    writeFileAtomically(sounds.path() / "Text.ogg", "not a sound");
    writeFileAtomically(sounds.path() / "Cut.ogg", "OggS and then nothing");
    const VirtualClock clock;
    Speakers speakers(clock, sounds.path());
    for (const std::string symbol : {"Absent", "Text", "Cut"}) {
        EXPECT_THAT([&] { speakers.open(symbol)->play(0, 1, {}); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(symbol + ".ogg")));
    }
}

}  // namespace
}  // namespace fizzwick
