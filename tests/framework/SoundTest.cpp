/*
 * Runs SoundMaster against the silent audio of a Headless rig, which records the sounds playing
 * with their gain and position while the tests move time on by ticks, 24 to the second. The Sound
 * fixture gathers reported faults and offers two probes: one reads the single playing sound, the
 * other collects the gains it passes through, so that a fade can be compared as a list of steps.
 * Pauses, stops, mutes and fades are then combined, mostly to show what one call must leave
 * untouched for the next. The last test plays nothing: it reads the Python recipes of the
 * recordings as text and compares their arguments with the sound table.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "framework/sound/SoundMaster.h"
#include "framework/sound/SoundTable.h"
#include "headless/Headless.h"
#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

using S = SoundMaster;
using testing::DoubleEq;
using testing::Pointwise;

class Sound : public testing::Test {
protected:
    SilentAudio::Playing only() const {
        // The size expectation records a failure but does not leave the function, so `at(0)` is
        // what ends the test with an exception when nothing plays.
        const auto playing = rig.audio.playing();
        EXPECT_EQ(playing.size(), 1U);
        return playing.at(0);
    }
    /// The different gains that the one sound goes through in that many ticks.
    std::vector<double> gainsOver(int ticks) {
        std::vector<double> gains;
        // Stops early once the sound has ended, so a completed fade-out lists no final zero: from
        // full gain over 400 ms it reads 1.0, 0.75, 0.5, 0.25.
        for (; ticks > 0 && !rig.audio.playing().empty(); --ticks) {
            // Compares with the last gain alone. Ticks spent at one level collapse into one entry,
            // but a level that comes back later is listed again.
            if (gains.empty() || gains.back() != only().gain) gains.push_back(only().gain);
            rig.tick();
        }
        return gains;
    }

    Headless rig;
    std::vector<std::string> faults;
    // Members are built in the order written: `faults` exists before the handler that fills it,
    // and the handler listens before `sound` is built.
    Connection listening =
        rig.runtime.faulted.connect([this](const auto& fault) { faults.push_back(fault); });
    SoundMaster sound{false};
};

TEST_F(Sound, EveryNamePlaysAndAnUnknownOneIsReported) {
    for (const SoundRow& row : soundTable()) {
        if (row.music) {
            sound.playBGM(row.name);
        } else {
            // Effects go through the runtime's cue instead of `playSE`, so this also covers
            // SoundMaster listening to that signal.
            rig.runtime.soundCue.emit(row.name);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_EQ(rig.audio.playing().size(), 120U);  // Each on its own channel, but only one of the two tunes.
    sound.playSE("SE_Kazoo");
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("SE_Kazoo")));

    // A recording missing from the install leaves its sound silent, and is told of once, not at every play.
    faults.clear();
    // Everything from the first half is silenced here, so that the closing check for an empty list
    // speaks of SE_Gone alone.
    sound.stopSEAll();
    sound.stopBGM();
    sound.addSE({.name = "SE_Gone", .symbol = "Gone"});
    sound.playSE("SE_Gone");
    sound.playSE("SE_Gone");
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("Gone.ogg")));
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST(BrokenRecording, FoundOnlyAsItPlaysLeavesItsSoundSilent) {
    // One type plays both parts: `open` succeeds and hands out another instance, and the failure
    // comes only from `play`. The error therefore appears later than that of a missing recording.
    struct BrokenWhenPlayed final : Audio, Recording {
        std::unique_ptr<Recording> open(const std::string& /*symbol*/) override {
            return std::make_unique<BrokenWhenPlayed>();
        }
        void poll() override {}
        std::unique_ptr<SoundChannel> play(double /*startMs*/, double /*gain*/,
                                           std::function<void()> /*onComplete*/) override {
            throw SourceError({"Damaged.ogg"}, "not a readable recording");
        }
    } audio;
    Headless rig({.audio = &audio});
    std::vector<std::string> faults;
    const Connection listening =
        rig.runtime.faulted.connect([&](const auto& fault) { faults.push_back(fault); });
    SoundMaster sound(false);

    sound.playBGM(S::BGM_Main1);
    sound.playSE(S::SELOOP_Jinari);
    rig.tick(24);
    // The effect is stopped and played again to show that its second failure adds no report: the
    // two expected faults are one for the tune and one for the effect.
    sound.stopSEAll();
    sound.playSE(S::SELOOP_Jinari);
    rig.tick(24);
    EXPECT_THAT(faults,
                testing::ElementsAre(testing::HasSubstr("Damaged.ogg"), testing::HasSubstr("Damaged.ogg")))
        << "each sound is told of once";
}

TEST_F(Sound, AnEffectRestartsFromItsOffsetAndEndsByItself) {
    sound.playSE(S::SE_SlideDoor2);
    rig.tick(2);
    sound.playSE(S::SE_SlideDoor2);
    // The effect begins 300 ms into its recording. Without a restart the two ticks would have
    // brought it to about 383 ms, and a second copy on top would fail the count in `only`.
    EXPECT_EQ(only().positionMs, 300);
    // Ten seconds outlast the effect. Pausing and resuming afterwards must not bring back a sound
    // that ended by itself.
    rig.tick(24 * 10);
    sound.chudanSEAll();
    sound.rePlaySEAll();
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST_F(Sound, ALoopRepeatsFromItsOffsetUntilSilenced) {
    sound.playSE(S::SELOOP_Jinari);
    int repeats = 0;
    // Connected after the first play, so it counts the repeats and not the start. The loop below
    // gives up after a minute of ticks if they do not come.
    const Connection counting = rig.audio.started.connect([&](const auto&) { ++repeats; });
    for (int ticks = 0; repeats < 3 && ticks < 24 * 60; ++ticks) rig.tick();
    EXPECT_EQ(repeats, 3);
    // A repeat goes back to 100 ms, the loop's offset, and not to the beginning of the recording.
    EXPECT_NEAR(only().positionMs, 100, 1);
    rig.runtime.silenceCue.emit(S::SELOOP_Jinari);
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST_F(Sound, APauseKeepsThePositionAndAStopForgetsThePause) {
    sound.playSE(S::SELOOP_Rain);
    rig.tick(12);
    sound.chudanSEAll();
    rig.tick(50);
    sound.rePlaySEAll();
    // The 12 ticks before the pause make 500 ms; the 50 ticks spent paused must add nothing.
    EXPECT_NEAR(only().positionMs, 500, 1);
    sound.chudanSEAll();
    // Stopping while paused has to drop the remembered sound too, or the resume on the next line
    // would start the rain again.
    sound.stopSEAll();
    sound.rePlaySEAll();
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST_F(Sound, MusicFadesInAcrossAPauseAndOutToAStop) {
    sound.playFadeBGM(S::BGM_Main1, 400);
    EXPECT_THAT(gainsOver(4), Pointwise(DoubleEq(), {0.0, 0.25, 0.5}));
    sound.chudanBGM();
    rig.tick(50);
    sound.rePlayBGM();
    // The fade picks up at the 0.5 it had reached before the pause and still climbs to 1.0,
    // neither starting over nor jumping to the end.
    EXPECT_THAT(gainsOver(24), Pointwise(DoubleEq(), {0.5, 0.75, 1.0}));

    sound.stopFadeBGM(400);
    sound.playBGM(S::BGM_Main1);  // Still the current one, so this changes nothing.
    EXPECT_THAT(gainsOver(24), Pointwise(DoubleEq(), {1.0, 0.75, 0.5, 0.25}));
    EXPECT_TRUE(rig.audio.playing().empty());
    // Once the fade-out has run to its end the tune no longer counts as current, so the same call
    // that did nothing above now starts it, at full gain.
    sound.playBGM(S::BGM_Main1);
    EXPECT_EQ(only().gain, 1);
}

TEST_F(Sound, MutingSilencesWithoutStoppingAndHoldsAFade) {
    sound.setMuted(true);
    sound.playSE(S::SE_Click);
    EXPECT_EQ(only().gain, 0);
    sound.setMuted(false);
    EXPECT_EQ(only().gain, 0.5);
    sound.stopSEAll();

    sound.playBGM(S::BGM_Main2);
    sound.stopFadeBGM(400);
    sound.setMuted(true);
    // Two seconds of ticks are far longer than the 400 ms fade. The list of the full fade after
    // unmuting proves that it waited and that the tune was not stopped meanwhile.
    EXPECT_EQ(gainsOver(48), std::vector{0.0});
    sound.setMuted(false);
    EXPECT_THAT(gainsOver(24), Pointwise(DoubleEq(), {1.0, 0.75, 0.5, 0.25}));
}

TEST_F(Sound, MusicFadedOutWhilePausedCanBePlayedAgain) {
    sound.playBGM(S::BGM_Main1);
    sound.chudanBGM();
    sound.stopFadeBGM();
    // The fade-out must give up the paused tune at once. If it were still the current one, this
    // call would change nothing, as in the fade test above.
    sound.playBGM(S::BGM_Main1);
    EXPECT_EQ(only().symbol, "Main1Sound");
}

TEST_F(Sound, AFadeOutStartsFromTheVolumeOfTheMoment) {
    sound.playFadeBGM(S::BGM_Main1, 400);
    // Called just to let four ticks pass, which leaves the fade-in at half volume; the list itself
    // is not needed.
    gainsOver(4);
    sound.stopFadeBGM(200);
    // The 200 ms fade takes two steps of 0.25 down from 0.5, with no jump to full volume first.
    EXPECT_THAT(gainsOver(24), Pointwise(DoubleEq(), {0.5, 0.25}));
    EXPECT_TRUE(rig.audio.playing().empty());

    sound.playBGM(S::BGM_Main1);
    sound.setMuted(true);
    sound.stopFadeBGM();
    sound.setMuted(false);
    // The fade was asked for while muted, yet it starts from the tune's own 1.0 and not from the 0
    // then being heard.
    EXPECT_THAT(gainsOver(48), Pointwise(DoubleEq(), {1.0, 0.0}));
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST_F(Sound, AFadeOutGoesOnAfterAPauseButDoesNotCarryOverToTheNextTune) {
    sound.playBGM(S::BGM_Main1);
    sound.stopFadeBGM(400);
    rig.tick();
    sound.chudanBGM();
    rig.tick(50);
    sound.rePlayBGM();
    EXPECT_THAT(gainsOver(24), Pointwise(DoubleEq(), {0.75, 0.5, 0.25}));

    sound.playBGM(S::BGM_Main1);
    sound.stopFadeBGM(400);
    // Replaces a tune in the middle of its fade-out. The new one must keep gain 1.0 for the whole
    // second, without inheriting the rest of that fade.
    sound.playBGM(S::BGM_Main2);
    EXPECT_EQ(gainsOver(24), std::vector{1.0});
    EXPECT_EQ(only().symbol, "Main2Sound");
}

/// The name of the recording that a recipe makes: `alert2_l` makes `Alert2LSound`.
std::string symbolOfRecipe(const std::string& recipe) {
    std::string symbol;
    bool wordBegins = true;
    for (const char letter : recipe) {
        const bool isLetter = std::isalpha(static_cast<unsigned char>(letter)) != 0;
        if (letter != '_') {
            symbol += static_cast<char>(wordBegins ? std::toupper(letter) : std::tolower(letter));
        }
        // A digit or an underscore makes the next letter a capital, but only the underscore is
        // dropped. In `alert2_l` the `a` becomes `A`, the `2` is kept, `_` vanishes and `l`
        // becomes `L`.
        wordBegins = !isLetter;
    }
    return symbol + "Sound";
}

double argument(const std::string& arguments, const std::string& name, double otherwise) {
    std::smatch found;
    // The word boundary keeps a name from matching the tail of a longer one. The number must
    // follow the equals sign directly and has no sign, so `offset=-1` or `offset = 1` yields the
    // fallback.
    const std::regex given("\\b" + name + R"(=([0-9.]+))");
    return std::regex_search(arguments, found, given) ? std::stod(found[1]) : otherwise;
}

// Each recording was mastered by its recipe's volume and loop offset, which must stay those of the table.
TEST(SoundRecipes, RepeatTheTablesVolumeAndStartOfEachRecording) {
    std::map<std::string, std::vector<SoundRow>> rows;
    // Several sounds may share one recording, so the rows are grouped by its symbol.
    for (SoundRow& row : soundTable()) rows[row.symbol].push_back(std::move(row));

    std::set<std::string> made;
    // Group 1 is the kind of recipe, group 2 its arguments and group 3 the function's name. The
    // arguments may not contain a closing parenthesis and `def` must come on the next line; a
    // recipe written otherwise is passed over and shows up below as missing.
    const std::regex recipe(R"(@(effect|loop|music)\(([^)]*)\)\s*\ndef (\w+)\()");
    for (const auto& file : std::filesystem::directory_iterator(findAssets() / "sounds" / "src")) {
        if (file.path().extension() != ".py") continue;
        // Kept in a named variable because the regex iterators and their matches point into this
        // text.
        const std::string text = readFile(file.path()).value();
        for (auto at = std::sregex_iterator(text.begin(), text.end(), recipe); at != std::sregex_iterator();
             ++at) {
            const std::string symbol = symbolOfRecipe((*at)[3]);
            made.insert(symbol);
            // Ends the test on an unknown symbol, before the lookup by `rows[symbol]` could add an
            // empty entry for it.
            ASSERT_TRUE(rows.contains(symbol)) << symbol << " has a recipe and no sound";
            double loudest = 0;
            for (const SoundRow& row : rows[symbol]) {
                // The recipe's volume has to equal that of the loudest sound using the recording,
                // while the start must agree for every one of them. Offsets are in seconds there
                // and milliseconds here, so `offset=0.3` matches 300.
                loudest = std::max(loudest, row.volume);
                EXPECT_DOUBLE_EQ(row.startMs, 1000 * argument((*at)[2], "offset", 0)) << row.name;
            }
            EXPECT_DOUBLE_EQ(loudest, argument((*at)[2], "volume", 1)) << symbol;
        }
    }
    for (const auto& [symbol, sounds] : rows)
        EXPECT_TRUE(made.contains(symbol)) << symbol << " has no recipe";
}

}  // namespace
}  // namespace fizzwick
