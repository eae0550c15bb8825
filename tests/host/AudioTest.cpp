#include <gmock/gmock.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <initializer_list>
#include <numbers>
#include <random>
#include <thread>

#include "headless/Headless.h"
#include "headless/SilentAudio.h"
#include "host/Mixer.h"
#include "host/Speakers.h"
#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"
#include "support/Environment.h"

namespace fizzwick {
namespace {

constexpr int RATE = 48'000;
constexpr double LEVEL = 0.2;

/// A mix made into memory, with a tone to play, half a second long unless told.
class Loopback : public testing::Test {
protected:
    explicit Loopback(double toneMs = 500, int mixRate = RATE) : toneMs(toneMs), mixRate(mixRate) {
        recording = tone("Tone", toneMs);
    }

    /// A recording of a kilohertz at `LEVEL`, `ms` long.
    std::unique_ptr<Recording> tone(const std::string& symbol, double ms) {
        std::vector<float> values(static_cast<std::size_t>(ms * RATE / 1000));
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<float>(
                LEVEL * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(i) / RATE));
        }
        SndfileHandle((sounds.path() / (symbol + ".ogg")).string(), SFM_WRITE,
                      SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
            .write(values.data(), std::ssize(values));
        return audio->open(symbol);
    }

    /// Mixes without polling, and answers the level of the tone in the left speaker.
    double listen(int ms) {
        const int frames = mixRate * ms / 1000;
        mixed.assign(2 * static_cast<std::size_t>(frames), 1);
        audio->render(mixed);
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

        // Ended, and not yet swept away by a poll: a play asked for now is a round of its own, and is heard.
        listen(50);
        const auto again = recording->play(toneMs - 100, 1, {});
        EXPECT_NEAR(listen(50), LEVEL, 0.02) << "played again just after it ended";
        listen(60);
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

    double toneMs;
    int mixRate;
    TempDir sounds;
    int wakings = 0;
    bool heard = true;  ///< Whether the output can be woken.
    std::unique_ptr<Mixer> audio = std::make_unique<Mixer>(sounds.path(), mixRate, [this] {
        ++wakings;
        return heard;
    });
    std::vector<float> mixed;  ///< What was heard last.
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

TEST_F(Loopback, ASoundLetGoBegunMidWaveOrTurnedUpOrDownGlidesInsteadOfClicking) {
    // The tone moves at most this far from one sample to the next; a cut at its crest would drop by LEVEL.
    const double smooth = 1.2 * LEVEL * 2 * std::numbers::pi * 1000 / RATE;
    float last = 0;
    const auto largestStep = [&](std::size_t frames) {
        std::vector<float> heard(2 * frames);
        audio->render(heard);
        double largest = 0;
        for (std::size_t i = 0; i < heard.size(); i += 2) {
            largest = std::max(largest, static_cast<double>(std::abs(heard[i] - last)));
            last = heard[i];
        }
        return largest;
    };

    // Twelve frames past a whole number of cycles is a crest.
    auto channel = recording->play(0, 1, count);
    EXPECT_LT(largestStep(2412), smooth);
    EXPECT_GT(std::abs(last), 0.9 * LEVEL);
    channel.reset();
    EXPECT_LT(largestStep(480), smooth) << "let go at a crest";
    EXPECT_EQ(last, 0);
    audio->poll();
    EXPECT_FALSE(audio->busy()) << "swept once silent";

    channel = recording->play(10.25, 1, count);
    EXPECT_LT(largestStep(480), smooth) << "begun at a crest";
    EXPECT_NEAR(listen(50), LEVEL, 0.02);

    last = mixed[mixed.size() - 2];
    channel->setGain(0);
    EXPECT_LT(largestStep(480), smooth) << "silenced at a crest";
    EXPECT_EQ(last, 0);
    channel->setGain(2.5);
    EXPECT_LT(largestStep(480), 2.5 * smooth) << "made louder at once";
    EXPECT_NEAR(listen(50), 2.5 * LEVEL, 0.05);
}

TEST_F(Loopback, SoundsThatSumPastFullScaleAreRoundedOffNotCutFlat) {
    const std::array together{recording->play(0, 2.5, {}), recording->play(0, 2.5, {}),
                              recording->play(0, 2.5, {})};
    listen(50);
    const auto crest = std::ranges::max(mixed);
    EXPECT_GT(crest, 0.99F);
    EXPECT_LT(crest, 1.F);
    EXPECT_LE(std::ranges::count(mixed, crest), 2 * 50) << "flat at the top of each of the tone's cycles";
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

TEST_F(Loopback, AfterARestAPlayWakesTheOutputAndWithoutOneEveryPlayEndsAtOnce) {
    auto first = recording->play(0, 1, count);
    listen(100);
    audio->rest();
    EXPECT_EQ(wakings, 0);
    auto second = recording->play(0, 1, count);
    EXPECT_EQ(wakings, 1);
    EXPECT_NEAR(listen(50), 2 * LEVEL, 0.04) << "both play on";

    audio->rest();
    heard = false;
    auto third = recording->play(0, 1, count);
    EXPECT_EQ(wakings, 2);
    audio->poll();
    EXPECT_EQ(completions, 3);
    EXPECT_NEAR(listen(50), 0, 0.001);
    EXPECT_FALSE(audio->busy());
    const auto fourth = recording->play(0, 1, count);
    audio->poll();
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(wakings, 2);
}

/// A tone made at another rate than the mix.
class OtherRate : public Loopback {
protected:
    OtherRate() : Loopback(500, 44'100) {}
};

TEST_F(OtherRate, IsHeardAtItsOwnPitchLevelAndLength) {
    const auto channel = recording->play(0, 1, count);
    listen(100);
    EXPECT_NEAR(listen(100), LEVEL, 0.02);
    int crossings = 0;
    for (std::size_t i = 2; i < mixed.size(); i += 2) crossings += (mixed[i - 2] < 0) != (mixed[i] < 0);
    EXPECT_NEAR(crossings, 200, 2) << "a kilohertz";
    EXPECT_NEAR(channel->positionMs(), 200, 1);
    EXPECT_NEAR(listen(295), LEVEL, 0.02);
    listen(10);
    EXPECT_NEAR(listen(10), 0, 0.001);
}

/// The same, with a tone as long as a tune, which is decoded as it plays. It ends half a second after
/// `NEAR_END`.
class Streaming : public Loopback {
protected:
    static constexpr double NEAR_END = Mixer::STREAMED_FROM_MS;
    Streaming() : Loopback(NEAR_END + 500) {}
};

TEST_F(Streaming, APlayRunsFromItsOffsetCompletesOnceAndIsHeardToItsEnd) {
    playTheEnd();
}

TEST_F(Streaming, AnOffsetPastTheEndCompletesAtOnce) {
    const auto channel = recording->play(toneMs + 9000, 1, count);
    audio->poll();
    EXPECT_EQ(completions, 1);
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

// The device mixes on a thread of its own, while the game plays, drops, repeats and polls.
TEST_F(Streaming, MixingOnAnotherThreadWhilePlaysComeAndGoIsSafe) {
    const auto shortOne = tone("Short", 300);
    std::atomic<bool> done = false;
    std::thread device([&] {
        std::vector<float> block(2048);
        while (!done) audio->render(block);
    });
    std::mt19937 chance(7);
    std::array<std::unique_ptr<SoundChannel>, 8> channels;
    std::function<void()> again = [&] { channels[chance() % channels.size()] = shortOne->play(0, 1, again); };
    for (int step = 0; step < 5000; ++step) {
        auto& channel = channels.at(chance() % channels.size());
        switch (chance() % 5) {
            case 0: channel = shortOne->play(chance() % 400, 1, again); break;
            case 1: channel = recording->play(NEAR_END + chance() % 600, 1, count); break;
            case 2: channel.reset(); break;
            case 3:
                if (channel) channel->setGain(channel->positionMs() / 1000);
                break;
            default: audio->poll();
        }
    }
    channels = {};
    done = true;
    device.join();
    listen(100);
    const auto last = recording->play(NEAR_END, 1, count);
    EXPECT_NEAR(listen(50), LEVEL, 0.02);
}

/// Polls the speakers every few milliseconds until `done` holds, for `ms` at most, and answers whether it
/// does.
bool pollUntil(Speakers& speakers, const std::function<bool()>& done, int ms) {
    constexpr int STEP_MS = 5;
    for (int waited = 0; waited < ms && !done(); waited += STEP_MS) {
        std::this_thread::sleep_for(std::chrono::milliseconds(STEP_MS));
        speakers.poll();
    }
    return done();
}

void pollFor(Speakers& speakers, int ms) {
    pollUntil(
        speakers, [] { return false; }, ms);
}

// The walks and the assets check hear in silence, but refuse what the game's speakers refuse.
TEST(SpeakersOpening, NamesARecordingThatIsMissingOrBroken) {
    const Environment silence("SDL_AUDIODRIVER", "dummy");  // Not the desktop's own speakers.
    const TempDir sounds;
    writeFileAtomically(sounds.path() / "Text.ogg", "not a sound");
    writeFileAtomically(sounds.path() / "Cut.ogg", "OggS and then nothing");
    const std::vector<float> quiet(RATE / 10);
    SndfileHandle((sounds.path() / "Opus.ogg").string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, RATE)
        .write(quiet.data(), std::ssize(quiet));
    const VirtualClock clock;
    Speakers speakers(clock, sounds.path());
    SilentAudio walks(clock, sounds.path());
    for (Audio* audio : std::initializer_list<Audio*>{&speakers, &walks}) {
        for (const std::string symbol : {"Absent", "Text", "Cut", "Opus"}) {
            EXPECT_THAT([&] { audio->open(symbol)->play(0, 1, {}); },
                        testing::ThrowsMessage<SourceError>(testing::HasSubstr(symbol + ".ogg")));
        }
    }
}

// A sound server that never answers costs the game a moment at its first sound, not the wait for the server.
TEST(SpeakersOpening, PlaysInSilenceWhileTheDeviceIsSlowToOpen) {
    const TempDir sounds;
    const std::vector<float> quiet(RATE / 2);
    SndfileHandle((sounds.path() / "Half.ogg").string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
        .write(quiet.data(), std::ssize(quiet));
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    auto opened = std::make_shared<std::atomic<bool>>(false);
    VirtualClock clock;
    Speakers speakers(clock, sounds.path(), [answered, opened](const std::filesystem::path&) {
        answered.wait_for(std::chrono::seconds(30));
        *opened = true;
        return std::unique_ptr<SoundOutput>();
    });
    bool completed = false;
    const auto channel = speakers.open("Half")->play(0, 1, [&] { completed = true; });
    EXPECT_FALSE(*opened) << "the play waited for the device";
    EXPECT_TRUE(speakers.busy());
    clock.advance(600);
    speakers.poll();
    EXPECT_TRUE(completed) << "a silent play ends in its time";
    answer.set_value();
}

// A tune begun while the device opens goes on through it, from where it had got to in silence.
TEST(SpeakersOpening, APlayBegunInSilenceGoesOnThroughTheDeviceOnceItOpens) {
    const Environment silence("SDL_AUDIODRIVER", "dummy");
    const TempDir sounds;
    const std::vector<float> quiet(RATE * 3);
    SndfileHandle((sounds.path() / "Long.ogg").string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
        .write(quiet.data(), std::ssize(quiet));
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    VirtualClock clock;
    Speakers speakers(clock, sounds.path(), [answered](const std::filesystem::path& folder) {
        answered.wait();
        return SoundOutput::open(folder);
    });
    int completions = 0;
    const auto channel = speakers.open("Long")->play(0, 1, [&] { ++completions; });
    clock.advance(1000);
    speakers.poll();
    ASSERT_NEAR(channel->positionMs(), 1000, 1);
    answer.set_value();
    // Silence stands still with the game's clock; the device plays on by its own.
    EXPECT_TRUE(pollUntil(
        speakers, [&] { return channel->positionMs() >= 1100; }, 4000))
        << "the device plays it on";
    EXPECT_LT(channel->positionMs(), 2900) << "from where it had got to";
    EXPECT_EQ(completions, 0);
}

void writeQuiet(const std::filesystem::path& file, int frames) {
    const std::vector<float> quiet(frames);
    SndfileHandle(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
        .write(quiet.data(), std::ssize(quiet));
}

/// Speakers whose device opens at once, but wakes slowly the first time it is asked, and never well.
class SpeakersResting : public testing::Test {
protected:
    SpeakersResting() { writeQuiet(sounds.path() / "Half.ogg", RATE / 2); }

    /// Polls until nothing plays or opens.
    void settle() {
        ASSERT_TRUE(pollUntil(
            speakers, [&] { return !speakers.busy(); }, 500));
    }

    const Environment silence{"SDL_AUDIODRIVER", "dummy"};
    const TempDir sounds;
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    std::atomic<int> wakes = 0;
    VirtualClock clock;
    Speakers speakers{clock, sounds.path(), SoundOutput::open, [this](SoundOutput&) {
                          if (++wakes == 1) answered.wait_for(std::chrono::seconds(30));
                          return false;
                      }};
};

// At a resume the device wakes as it opened at the start: a server that is slow to answer it costs the game a
// moment, and one that does not answer leaves the sounds in silence, each in its time, until the next rest.
TEST_F(SpeakersResting, ADeviceSlowToWakeOrNotWakingLeavesSoundsInSilenceKeepingTheirTime) {
    // Heard once before the rest, so that its recording is one the resting device would play.
    speakers.open("Half")->play(0, 1, {}).reset();
    settle();
    speakers.rest();

    int completions = 0;
    std::unique_ptr<SoundChannel> channel;
    const std::function<void()> again = [&] {
        ++completions;
        channel = speakers.open("Half")->play(0, 1, again);
    };
    channel = speakers.open("Half")->play(0, 1, again);
    EXPECT_EQ(wakes, 1);
    clock.advance(600);
    speakers.poll();
    EXPECT_EQ(completions, 1) << "a silent play ends in its time while the device wakes";
    answer.set_value();
    pollFor(speakers, 100);
    EXPECT_EQ(completions, 1) << "a repeat in silence waits for its time, unheard as it is";
    clock.advance(500);
    speakers.poll();
    EXPECT_EQ(completions, 2);

    channel.reset();
    settle();
    speakers.rest();
    const auto next = speakers.open("Half")->play(0, 1, {});
    EXPECT_EQ(wakes, 2) << "the next rest gives the device another chance";
}

// A pause that comes while the device wakes waits for it, so that the device is closed through the pause
// and one that did not wake is given another chance after it.
TEST_F(SpeakersResting, APauseDuringAWakeWaitsForItAndTheNextPlayLooksAgain) {
    speakers.poll();
    speakers.rest();
    speakers.open("Half")->play(0, 1, {}).reset();
    speakers.poll();
    EXPECT_TRUE(speakers.busy()) << "nothing plays, but the wake is under way";
    answer.set_value();
    settle();
    speakers.rest();
    const auto next = speakers.open("Half")->play(0, 1, {});
    EXPECT_EQ(wakes, 2);
}

// A device that was not there at the start may be by the next rest.
TEST(SpeakersOpening, WithoutADeviceAtTheStartTheNextRestLooksAgain) {
    const TempDir sounds;
    writeQuiet(sounds.path() / "Half.ogg", RATE / 2);
    std::atomic<int> opens = 0;
    const VirtualClock clock;
    Speakers speakers(clock, sounds.path(), [&](const std::filesystem::path&) {
        ++opens;
        return std::unique_ptr<SoundOutput>();
    });
    const auto first = speakers.open("Half")->play(0, 1, {});
    EXPECT_EQ(opens, 1);
    const auto second = speakers.open("Half")->play(0, 1, {});
    EXPECT_EQ(opens, 1) << "plays between rests look no further";
    speakers.rest();
    const auto third = speakers.open("Half")->play(0, 1, {});
    EXPECT_EQ(opens, 2);
}

// A device lost while the game plays, as when its sound server restarts, is replaced away from the game's
// thread, one attempt at a time and, after one that fails, a while later; what plays goes on meanwhile and
// after.
TEST(SpeakersRecovering, ALostDeviceIsReplacedAndWhatPlaysGoesOnWhereItWas) {
    const Environment silence("SDL_AUDIODRIVER", "dummy");
    const TempDir sounds;
    writeQuiet(sounds.path() / "Long.ogg", RATE * 30);
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    std::atomic<bool> lost = false;
    std::atomic<int> attempts = 0;
    VirtualClock clock;
    Speakers speakers(
        clock, sounds.path(), SoundOutput::open, &SoundOutput::wake,
        // The silent driver has one device only, and so cannot open another beside it.
        [&](SoundOutput&) {
            if (++attempts == 1) {
                answered.wait_for(std::chrono::seconds(30));
                return false;
            }
            lost = false;
            return true;
        },
        [&](const SoundOutput&) { return lost.load(); });
    int completions = 0;
    const auto channel = speakers.open("Long")->play(0, 1, [&] { ++completions; });
    const auto playOn = [&](double pastMs) {
        pollUntil(
            speakers, [&] { return channel->positionMs() >= pastMs; }, 2000);
        return channel->positionMs();
    };
    const auto attempted = [&](int count) {
        pollUntil(
            speakers, [&] { return attempts >= count; }, 1000);
        return attempts.load();
    };
    ASSERT_GT(playOn(50), 50) << "the device plays";

    lost = true;
    EXPECT_EQ(attempted(1), 1);
    speakers.poll();
    EXPECT_EQ(attempts, 1) << "one attempt at a time";
    const double lostAt = channel->positionMs();
    EXPECT_GT(playOn(lostAt + 50), lostAt + 50) << "the mix goes on while the device is replaced";
    answer.set_value();
    pollFor(speakers, 100);
    EXPECT_EQ(attempts, 1) << "a failed attempt is not repeated at once";

    clock.advance(2000);
    EXPECT_EQ(attempted(2), 2);
    const double replacedAt = playOn(channel->positionMs() + 100);
    EXPECT_FALSE(lost);
    EXPECT_GT(replacedAt, lostAt + 100) << "the new device plays it on from where it was";
    EXPECT_LT(replacedAt, 10'000);
    EXPECT_EQ(completions, 0);
    clock.advance(2000);
    speakers.poll();
    EXPECT_EQ(attempts, 2);
}

// A device that does not wake after a pause, as when its sound server is away just then, is woken again a
// while later, and what began in silence goes on through it.
TEST(SpeakersRecovering, ADeviceThatDidNotWakeIsWokenLaterAndTakesOverWhatPlays) {
    const Environment silence("SDL_AUDIODRIVER", "dummy");
    const TempDir sounds;
    writeQuiet(sounds.path() / "Long.ogg", RATE * 30);
    std::atomic<int> wakes = 0;
    VirtualClock clock;
    Speakers speakers(clock, sounds.path(), SoundOutput::open,
                      [&](SoundOutput& device) { return ++wakes > 1 && device.wake(); });
    speakers.open("Long")->play(0, 1, {}).reset();
    ASSERT_TRUE(pollUntil(
        speakers, [&] { return !speakers.busy(); }, 500));
    speakers.rest();

    int completions = 0;
    const auto channel = speakers.open("Long")->play(0, 1, [&] { ++completions; });
    pollFor(speakers, 50);
    EXPECT_EQ(wakes, 1);
    clock.advance(1000);
    pollFor(speakers, 50);
    EXPECT_EQ(wakes, 1) << "not tried again at once";
    EXPECT_NEAR(channel->positionMs(), 1000, 1) << "in silence, in the game's time";
    clock.advance(1500);
    pollFor(speakers, 50);
    EXPECT_EQ(wakes, 2);
    pollFor(speakers, 300);
    EXPECT_GT(channel->positionMs(), 2600) << "the device plays it on, by its own time";
    EXPECT_LT(channel->positionMs(), 10'000);
    EXPECT_EQ(completions, 0);
}

// The game's end waits for nothing that may hang, and lets the data folder go for the next start.
TEST(SpeakersEndDeathTest, TheProgramEndsThoughTheDeviceNeverOpens) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const VirtualClock clock;
            {
                const Speakers speakers(clock, std::filesystem::temp_directory_path(),
                                        [](const std::filesystem::path&) {
                                            std::promise<void>().get_future().wait();
                                            return std::unique_ptr<SoundOutput>();
                                        });
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

/// Ogg's page checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, from zero.
std::uint32_t oggChecksum(const std::string& page) {
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ 0x04c11db7U : crc << 1;
    }
    return crc;
}

TEST(MixerOpening, RefusesARecordingWhoseHeaderGivesAnImpossibleRate) {
    const TempDir sounds;
    const std::vector<float> silence(4800);
    const auto file = sounds.path() / "Rate.ogg";
    SndfileHandle(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
        .write(silence.data(), std::ssize(silence));
    const std::string good = readFile(file).value();
    // The first page holds only the identification header, in one segment; its rate lies 12 bytes into it.
    ASSERT_EQ(good[26], 1);
    const std::size_t pageLength = 28 + static_cast<unsigned char>(good[27]);
    const auto writeWithRate = [&](std::uint32_t rate) {
        std::string symbol = "Rate" + std::to_string(rate);
        std::string page = good.substr(0, pageLength);
        for (int i = 0; i < 4; ++i) page[28 + 12 + i] = static_cast<char>((rate >> (8 * i)) & 0xff);
        for (int i = 22; i < 26; ++i) page[i] = 0;
        const std::uint32_t checksum = oggChecksum(page);
        for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>((checksum >> (8 * i)) & 0xff);
        writeFileAtomically(sounds.path() / (symbol + ".ogg"), page + good.substr(pageLength));
        return symbol;
    };
    Mixer mixer(sounds.path(), RATE);
    // The page as rewritten is sound: only the rate can make it fail.
    EXPECT_NO_THROW(mixer.open(writeWithRate(RATE)));
    for (const std::uint32_t rate : {1U, 7'999U, 192'001U, 0x7fffffffU, 0xffffffffU}) {
        const std::string symbol = writeWithRate(rate);
        EXPECT_THAT([&] { mixer.open(symbol); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(symbol + ".ogg")))
            << rate;
    }
}

}  // namespace
}  // namespace fizzwick
