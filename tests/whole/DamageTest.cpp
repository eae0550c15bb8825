// Whatever comes from outside may be damaged. The game then says so or carries on; it never crashes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "framework/Main.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/storage/SaveFiles.h"
#include "framework/storage/SqlConnection.h"
#include "host/SettingsFile.h"
#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"
#include "walk/Monkey.h"
#include "walk/Player.h"
#include "whole/Vandal.h"

namespace fizzwick::walk {
namespace {

namespace fs = std::filesystem;

constexpr std::array PLATFORMS{Platform::Desktop, Platform::Ios, Platform::Android, Platform::Windows};
constexpr int MONKEY_TICKS = 1200;

constexpr const char* SETTINGS = R"(contentServer: https://content.invalid
pushServer: push.invalid
reviewUrl: https://store.invalid/fizzwick
houseAds: true
adUnits: {banner: banner, video: video-1}
adScript:
  url: https://ads.invalid/ad.js
  appId: "114"
outsideAdHost: ads.invalid
pushToken: 0123456789abcdef
remoteParameters:
  inersitialAdSwitch: "on"
  ads_inter_count_step1: 1
  getmoregames: 2
)";

/// Each round has its own seed and device. Set FIZZWICK_DAMAGE_ROUNDS for a longer run.
template <class Round>
void inRounds(Round round) {
    const char* asked = std::getenv("FIZZWICK_DAMAGE_ROUNDS");
    const std::size_t rounds = asked != nullptr ? std::stoul(asked) : 12;
    for (std::size_t number = 0; number < rounds; ++number) {
        SCOPED_TRACE("round " + std::to_string(number));
        Vandal vandal(number);
        // An even seed has the monkey leave the settings alone.
        HeadlessOptions options{.platform = PLATFORMS[number % PLATFORMS.size()], .seed = 2 * number};
        EXPECT_NO_THROW(round(vandal, options));
    }
}

void overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A save with two stages cleared, its backup and the stored objects, of which each round spoils a copy.
class DamagedSave : public testing::Test {
protected:
    /// Cleared on the first visit only, so that a later one tells whether the save it found was begun anew.
    static constexpr int EARLIER_CLEAR = 9;

    DamagedSave() {
        EXPECT_TRUE(playsOn({}, "cleared " + std::to_string(EARLIER_CLEAR) + "\n"));
        overwrite(folder.path() / "vorlux_anke.txt", R"("anke" "1")");
        overwrite(folder.path() / "vorlux_tips.txt", R"("tip" "2")");
        fs::copy(folder.path(), sound_.path());
    }

    void mend() const {
        fs::remove_all(folder.path());
        fs::copy(sound_.path(), folder.path());
    }

    /// Goes through the menus and clears a stage, after `atTitle`. False if the game reports a damaged save
    /// instead.
    bool playsOn(HeadlessOptions options, const std::string& atTitle = "") {
        options.dataDir = folder.path();
        keptEarlierClear = false;
        const Play nothing;
        Player player(nothing, options);
        const auto say = [&](const std::string& lines) {
            player.run(parsePlays("== on\n" + lines, "the visit").front().steps);
            player.game().rig.draw();
        };

        say("launch\nexpect scene TitleScene\n" + atTitle + "wait 200");
        if (Game::main().findObject("error_overlay") != nullptr) return false;
        keptEarlierClear = Game::main().stm->isStageClear(EARLIER_CLEAR);
        Game::main().sceneController->addScene(SceneClass::Data);
        say("expect scene DataScene\nwait 30");
        Game::changeToStage(0);
        say("expect scene GameScene\nwait 100");
        if (Game::main().findObject("error_overlay") != nullptr) return false;
        say("tap item:KASA_YELLOW\ndrag KASA_YELLOW sh\nawait clearPop\nwait 30");
        return Game::main().findObject("error_overlay") == nullptr;
    }

    const TempDir folder;
    const fs::path user = folder.path() / "quarnDB.db";
    const fs::path backup = folder.path() / "quarnDB_BACKUP.db";
    bool keptEarlierClear = false;  ///< By the save as the last visit found it, if it read one.

private:
    const TempDir sound_;
};

TEST_F(DamagedSave, SpoiltDatabasesEndInAMessageOrARecovery) {
    inRounds([this](Vandal& vandal, const HeadlessOptions& options) {
        mend();
        overwrite(user, vandal.damaged(readFile(user).value()));
        const bool backupSpoilt = vandal.below(2) == 0;
        if (backupSpoilt) overwrite(backup, vandal.damaged(readFile(backup).value()));
        // Only a backup that is the newer of the two is restored unasked.
        const std::chrono::hours lead(vandal.below(2) == 0 ? 1 : -1);
        fs::last_write_time(backup, fs::last_write_time(user) + lead);
        const bool unreadable = !SaveFiles(folder.path(), "quarn").userIsSound();
        // One that cannot be read is either reported or replaced by its backup, never silently begun anew. A
        // spoilt backup can pass SQLite's check with a value garbled, which nothing can tell from the truth.
        if (playsOn(options) && unreadable && !backupSpoilt) {
            EXPECT_TRUE(keptEarlierClear);
        }
    });
}

TEST_F(DamagedSave, ASpoiltBackupAndSpoiltStoredObjectsStopNobody) {
    inRounds([this](Vandal& vandal, const HeadlessOptions& options) {
        mend();
        const std::set<fs::path> files(fs::directory_iterator(folder.path()), fs::directory_iterator{});
        for (const fs::path& file : files) {
            if (file != user) overwrite(file, vandal.damaged(readFile(file).value()));
        }
        EXPECT_TRUE(playsOn(options));
    });
}

TEST_F(DamagedSave, OddValuesInSoundRowsStopNobody) {
    constexpr std::array TYPES{"P", "A", "AA", "VI", "VS", "VN", "VVI", "VVB", "?"};
    const auto fillRows = [this](const auto& value, const auto& type) {
        mend();
        SqlConnection database(user, SqlConnection::Mode::Create);
        database.run("BEGIN");
        for (const std::string table : {"etc_data_quarn", "etc_data_quarn_data"}) {
            // Without its `initFlg` the record would simply be begun anew.
            for (SqlRow& row : database.run("SELECT key, type FROM " + table + " WHERE key <> 'initFlg'")) {
                database.run("UPDATE " + table + " SET value = :value, type = :type WHERE key = :key",
                             {{":key", row["key"]}, {":value", value()}, {":type", type(row["type"])}});
            }
        }
        database.run("COMMIT");
    };

    for (const char* extreme : {"-1", "31", "2147483647"}) {
        fillRows([&] { return extreme; }, std::identity());
        EXPECT_TRUE(playsOn({})) << extreme;
    }
    inRounds([&](Vandal& vandal, const HeadlessOptions& options) {
        fillRows([&] { return vandal.oneOf(ODD_TEXTS); },
                 [&](const std::string& type) { return vandal.below(3) == 0 ? vandal.oneOf(TYPES) : type; });
        EXPECT_TRUE(playsOn(options));
    });
}

TEST(DamagedSettings, AreRefusedWithTheirPlaceOrPlayedWith) {
    const TempDir folder;
    const fs::path file = folder.path() / "settings.yaml";
    inRounds([&](Vandal& vandal, HeadlessOptions& options) {
        // Most damage is refused, so each round tries many files and plays with the last that was taken.
        for (int tries = 0; tries < 50; ++tries) {
            overwrite(file, vandal.damaged(SETTINGS));
            try {
                options.settings = readSettings(file);
            } catch (const SourceError& error) {
                EXPECT_TRUE(std::string(error.what()).starts_with(file.string())) << error.what();
            }
        }
        Monkey(options, -1).play(MONKEY_TICKS);
    });
}

TEST(DamagedReplies, FromAnyServerAreSurvived) {
    const TempDir folder;
    overwrite(folder.path() / "settings.yaml", SETTINGS);
    inRounds([&](Vandal& vandal, HeadlessOptions& options) {
        options.settings = readSettings(folder.path() / "settings.yaml");
        for (auto& [name, value] : options.settings.remoteParameters) value = vandal.oneOf(ODD_TEXTS);

        int replies = 0;
        Monkey monkey(options, -1);
        monkey.game().rig.http.server = [&](const std::string&) {
            ++replies;
            HttpReply reply{vandal.oneOf(std::array{200, 200, 200, 204, 302, 500, -1})};
            reply.body = vandal.damaged("ads.invalid/more\r\nstore.invalid\r\n");
            if (vandal.below(6) == 0) reply.body.resize(1'000'000, '\n');
            return reply;
        };
        monkey.game().rig.webViews.web = [&](const std::string&) { return vandal.damaged("An ad"); };
        monkey.play(MONKEY_TICKS);
        EXPECT_GT(replies, 0);
    });
}

}  // namespace
}  // namespace fizzwick::walk
