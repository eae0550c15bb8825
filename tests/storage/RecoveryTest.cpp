/*
 * Damages the save, its backup, the disk or the installation, then starts the store again and
 * checks what the player is told and what is left on disk. A backup as new as the save is restored
 * silently, while an older one is offered on an overlay whose button restores it. File times
 * decide between the two, so the order in which a test damages and ages the files matters. The
 * helpers that make writing fail act only while they are in scope, and restarts meant to succeed
 * come after them.
 */
#include <sys/stat.h>
#include <sys/time.h>

#include <chrono>
#include <functional>

#include "runtime/display/Shape.h"
#include "storage/Hardship.h"
#include "storage/SaveFolder.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

class Recovery : public SaveFolder {
protected:
    using SaveFolder::SaveFolder;

    /// Leaves a score of 1 in both files.
    MySqlLite& saveAndBackUp() {
        // Starting again first lets the tests call this in a loop, whatever state the pass before
        // has left.
        MySqlLite& store = restart();
        store.data["score"] = 1;
        store.flush();
        store.backupEXE();
        return store;
    }
    // Dates the backup relative to the save: 0s makes it as new. Damage rewrites the save and so
    // its time, hence a test for an equal age must call this after the damage. Without a save it
    // does nothing.
    void ageBackup(std::chrono::seconds age) {
        if (exists(user)) last_write_time(backup, last_write_time(user) - age);
    }
    Clip& button() { return rig.runtime.stage().child("error_overlay.button"); }
    void tapButton() { rig.tap(button().globalBounds().center()); }

    const std::map<std::string, std::function<void()>> damages{
        {"garbage", [this] { overwrite(user, std::string(8192, 'x')); }},
        {"emptied", [this] { resize_file(user, 0); }},
        {"cut in half", [this] { resize_file(user, file_size(user) / 2); }},
        {"last byte lost", [this] { resize_file(user, file_size(user) - 1); }},
        {"index overwritten", [this] { overwrite(user, bytesOf(user).replace(8192, 64, 64, 'x')); }},
        {"rows gone", [this] { plainSql(user, "DELETE FROM etc_data_quarn"); }},
        // Read as a database, a pipe would wait for a writer for good.
        {"a pipe",
         [this] {
             fs::remove(user);
             mkfifo(user.c_str(), 0600);
         }},
        // Every read still works; only the index knows the row's real key.
        {"key renamed",
         [this] {
             std::string bytes = bytesOf(user);
             overwrite(user, bytes.replace(bytes.find("score"), 5, "scorf"));
         }},
        // Overflow pages are full, so what is lost is the long row's end. SQLite reads zeros there.
        {"long row cut short",
         [this] {
             // Makes a text of 10,000 sevens. The zeros that are read in place of the lost end
             // then differ from what was stored.
             plainSql(
                 user,
                 "INSERT INTO etc_data_quarn VALUES ('long', replace(hex(zeroblob(5000)), '0', '7'), 'P')");
             resize_file(user, file_size(user) - 100);
         }},
    };
};

TEST_F(Recovery, TheBackupIsAByteCopyMadeAtFirstStartAndAfterWrites) {
    restart();
    EXPECT_TRUE(exists(backup));
    MySqlLite& store = saveAndBackUp();
    EXPECT_EQ(bytesOf(backup), bytesOf(user));

    fs::remove(backup);
    store.flush();
    store.backupEXE();
    EXPECT_FALSE(exists(backup)) << "nothing was written, so nothing is copied";
    // A start makes a missing backup again, even though nothing has been written since.
    restart();
    EXPECT_EQ(bytesOf(backup), bytesOf(user));
}

TEST_F(Recovery, ABackupThatIsAsNewIsRestoredUnasked) {
    for (const auto& [name, damage] : damages) {
        saveAndBackUp();
        damage();
        ageBackup(0s);
        EXPECT_EQ(restart().number("score"), 1) << name;
        EXPECT_EQ(overlay(), "") << name;
    }
}

TEST_F(Recovery, AnOlderBackupIsKeptSafeAndOffered) {
    auto losses = damages;
    losses["deleted"] = [this] { fs::remove(user); };
    for (const auto& [name, damage] : losses) {
        SCOPED_TRACE(name);
        saveAndBackUp();
        const std::string saved = bytesOf(backup);
        // Comes before the damage, since one of the losses deletes the save and leaves no time to
        // reckon from.
        ageBackup(60s);
        damage();

        MySqlLite& store = restart();
        EXPECT_THAT(overlay(), StartsWith("\n エラーコード：1\u3000 セーブデータの読み込みに失敗しました。"));
        // The player may go on without restoring. Neither this new save nor the call for a backup
        // may replace the older progress while it is on offer.
        store.data["score"] = 0;
        store.flush();
        store.backupEXE();
        EXPECT_EQ(bytesOf(backup), saved);

        const fs::path journal = user.string() + "-journal";
        // SQLite finds a journal by the name of its database, so one left from the lost save could
        // be played back into the restored one.
        overwrite(journal, "left over");
        tapButton();
        EXPECT_EQ(overlay(), "バックアップデータからの復旧に成功しました。\nアプリを再起動してください。");
        EXPECT_FALSE(button().visible);
        EXPECT_FALSE(exists(journal));
        EXPECT_EQ(restart().number("score"), 1);
    }
}

// The backup is first written under a .tmp name. A link waiting there must not lead the copy into
// another file, nor become the backup itself.
TEST_F(Recovery, ALinkWhereTheBackupsDraftGoesIsReplacedNotWrittenThrough) {
    const fs::path elsewhere = user.parent_path() / "elsewhere.txt";
    overwrite(elsewhere, "not the game's");
    restart();
    fs::create_symlink(elsewhere, backup.string() + ".tmp");
    fs::remove(backup);
    restart();
    EXPECT_EQ(bytesOf(elsewhere), "not the game's");
    EXPECT_TRUE(is_regular_file(symlink_status(backup)));
    EXPECT_EQ(bytesOf(backup), bytesOf(user));
}

TEST_F(Recovery, TheOfferGivesTheBackupsLocalTime) {
    saveAndBackUp();
    damages.at("garbage")();
    // Years count from 1900 and months from 0, so this is 2 January 2020. mktime takes it as local
    // time, which makes the test hold in any time zone.
    std::tm local{
        .tm_sec = 5, .tm_min = 4, .tm_hour = 3, .tm_mday = 2, .tm_mon = 0, .tm_year = 120, .tm_isdst = -1};
    const std::array<timeval, 2> times{{{}, {std::mktime(&local), 0}}};
    utimes(backup.c_str(), times.data());
    restart();
    EXPECT_THAT(overlay(), HasSubstr("【2020年1月2日 3時4分5秒】"));
}

TEST_F(Recovery, WithoutASoundBackupNothingIsOverwritten) {
    saveAndBackUp();
    overwrite(user, "damaged save");
    overwrite(backup, "damaged backup");
    restart();
    tapButton();
    EXPECT_EQ(overlay(), "バックアップデータから復旧できませんでした。");

    overwrite(backup, "");
    restart();
    EXPECT_NE(overlay(), "") << "restoring an empty backup unasked would be a silent reset";

    fs::remove(backup);
    restart();
    EXPECT_FALSE(button().visible);
    EXPECT_THAT(overlay(), testing::Not(HasSubstr("バックアップ"))) << "there is none to offer";
    EXPECT_FALSE(exists(backup));
    EXPECT_EQ(bytesOf(user), "damaged save");
}

TEST_F(Recovery, AnEmptySaveBesideADamagedBackupBeginsAfresh) {
    // Both losses leave a save that holds nothing but is not itself damaged, unlike the test
    // above, where the damaged save must be kept.
    const std::map<std::string, std::function<void()>> losses{{"deleted", [this] { fs::remove(user); }},
                                                              {"rows gone", damages.at("rows gone")}};
    for (const auto& [name, loss] : losses) {
        SCOPED_TRACE(name);
        saveAndBackUp();
        loss();
        overwrite(backup, "damaged backup");
        MySqlLite& store = restart();
        EXPECT_EQ(overlay(), "") << "there is nothing to give back, and no way past the message";
        store.data["score"] = 2;
        store.flush();
        store.backupEXE();
        EXPECT_EQ(bytesOf(backup), bytesOf(user));
        EXPECT_EQ(restart().number("score"), 2);
    }
}

TEST_F(Recovery, AFailedOrUnsoundCopyLeavesTheBackupAndIsTriedAgain) {
    MySqlLite& store = saveAndBackUp();
    const std::string saved = bytesOf(backup);
    store.data["score"] = 2;
    store.flush();
    const std::string current = bytesOf(user);
    {
        // Stops the copy after 1,000 bytes. The next attempt fails for another reason, as the save
        // itself is damaged by then.
        const FileSizeLimit limit;
        store.backupEXE();
    }
    damages.at("index overwritten")();
    store.backupEXE();
    EXPECT_EQ(bytesOf(backup), saved);
    EXPECT_EQ(overlay(), "");

    overwrite(user, current);
    // Nothing has been flushed since the failed attempts, so this copy is made only because they
    // left it due.
    store.backupEXE();
    EXPECT_EQ(bytesOf(backup), current);
}

TEST_F(Recovery, ADiskThatFillsAtAnyWriteOfAFlushLosesOnlyThatFlush) {
    saveAndBackUp();
    int writes = 0;
    // Lets one more write through on each pass, so that the disk fills at the first write, then
    // the second, and so on, until a whole flush fits. The long vector makes the flush take many
    // writes.
    for (;; ++writes) {
        MySqlLite& store = restart();
        ASSERT_EQ(store.number("score"), 1) << "after " << writes;
        ASSERT_FALSE(store.data.contains("long"));
        store.data = {{"score", 2}, {"long", std::vector<int>(5000)}};
        const FullDisk disk(writes);
        store.flush();
        if (overlay().empty()) break;
        ASSERT_EQ(overlay(),
                  "データの書き込みに失敗しました。\nストレージの空き容量が不足している可能性があります。\n"
                  "残容量：1,000,000,000 byte");
    }
    EXPECT_GT(writes, 5);
    EXPECT_EQ(restart().number("score"), 2);
}

TEST_F(Recovery, WriteProtectionIsReportedAndLosesNothing) {
    {
        const WriteProtection folder(rig.runtime.dataDir);
        restart();
        EXPECT_THAT(overlay(), HasSubstr("エラーコード：1"));
    }
    saveAndBackUp();
    {
        // The save can still be read, but SQLite has to create its journal in this folder before
        // it can change anything.
        const WriteProtection folder(rig.runtime.dataDir);
        MySqlLite& store = restart();
        store.data["score"] = 2;
        store.flush();
        EXPECT_THAT(overlay(), StartsWith("データの書き込みに失敗しました。"));
    }
    {
        const WriteProtection file(user);
        ageBackup(60s);
        restart();
        EXPECT_THAT(overlay(), HasSubstr("エラーコード：2"));
    }
    EXPECT_EQ(restart().number("score"), 1);
}

// The megabytes are decimal, and exactly 50,000,000 bytes are enough.
TEST_F(Recovery, StartNeedsFiftyMegabytes) {
    rig.device.freeSpace = 49'999'999;
    restart();
    EXPECT_EQ(overlay(),
              "空き容量が不足しています。\n50MB 以上の空き容量が必要です\n残容量：49,999,999 byte");
    EXPECT_FALSE(exists(user));
    rig.device.freeSpace = 50'000'000;
    restart();
    EXPECT_EQ(overlay(), "");
}

TEST_F(Recovery, StartNeedsTheMasterDatabase) {
    saveAndBackUp();
    const TempDir installation;
    installDir = installation.path();
    restart();
    EXPECT_EQ(overlay(), "マスターデータが存在しません");

    overwrite(installDir / "quarnDB_Master.db", "no database");
    overwrite(user, "damaged save");
    // The backup is as new as the save and would otherwise be restored unasked. With an unreadable
    // master the save is left alone.
    ageBackup(0s);
    restart();
    EXPECT_THAT(overlay(), StartsWith("\n エラーコード：3\u3000マスターデータの読み込みに失敗しました。"));
    EXPECT_FALSE(button().visible);
    EXPECT_EQ(bytesOf(user), "damaged save");
}

class RecoveryOnWindows : public Recovery {
protected:
    RecoveryOnWindows() : Recovery({.platform = Platform::Windows}) {}
};

TEST_F(RecoveryOnWindows, AMissingMasterIsMade) {
    // The master is made in the installation folder, so the test points that at its own data
    // folder.
    installDir = rig.runtime.dataDir;
    restart();
    EXPECT_EQ(overlay(), "");
    EXPECT_TRUE(exists(installDir / "quarnDB_Master.db"));
}

TEST_F(Recovery, TheOverlayTakesEveryTouchEvenFromLaterArrivals) {
    rig.device.freeSpace = 0;
    restart();
    rig.runtime.stage().add<Clip>().add<Shape>(View::PAINTED);
    rig.tick();
    // The outer points lie 99 beyond the corners of a 640 by 960 screen, so the overlay must reach
    // past its edges as well as over the newly added clip.
    for (const Point point : {Point{-99, -99}, Point{320, 480}, Point{739, 1059}}) {
        EXPECT_TRUE(Pointer::targetAt(point).isWithin(rig.runtime.stage().child("error_overlay")));
    }
}

}  // namespace
}  // namespace fizzwick
