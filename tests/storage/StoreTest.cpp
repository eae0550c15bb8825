/*
 * Checks how a save store turns values into typed rows of text in an SQLite file and reads them
 * back. The tests start the store with `restart()`, change its `data`, call `flush()`, and then
 * read the file with plain SQL or start the store again, so that the answer comes from the disk.
 * `restart()` destroys the back end before it builds the next, so a reference to an earlier store
 * must not be used after it.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "storage/SaveFolder.h"

namespace fizzwick {
namespace {

using Store = SaveFolder;
using Array = SaveValue::Array;
using Texts = std::vector<SaveValue::Text>;
template <class T>
using Rows = SaveValue::Rows<T>;

TEST_F(Store, WritesEachKindOfValueAndReadsItBack) {
    struct Case {
        SaveValue stored;
        std::string row;
        std::optional<SaveValue> readBack;  // If it differs.
    };
    // A row reads as type, bar, value, bar. Numbers stored singly or in untyped arrays come back
    // as text, so -7 returns as "-7". In an array NaN and "undefined" become empty lines, and a
    // `\r` before a line break is lost except in the last element: "a\r", "b\r" give "a", "b\r".
    // In a nested array a tab ends a cell, so the 4, which has none, comes back as an empty array.
    const std::vector<Case> cases{
        {true, "P|true|"},
        {false, "P|false|"},
        {-7, "P|-7|", "-7"},
        {4'000'000'000U, "P|4000000000|", "4000000000"},
        {0.1, "P|0.1|", "0.1"},
        {"it's\r\n谜", "P|it's\r\n谜|"},
        {"", "P||"},
        {Array{}, "A||"},
        {Array{1, true, SaveValue(), NAN * 1.0, "undefined"}, "A|1\ntrue\nnull\n\n\n|",
         Array{"1", true, "null", "", ""}},
        {Array{"a\r", "b\r"}, "A|a\r\nb\r\n|", Array{"a", "b\r"}},
        {Array{Array{1, Array{2, 3}}, 4}, "AA|1\t2,3\t\n4\n|", Array{Array{"1", "2,3"}, Array{}}},
        {std::vector{0, 1, -2}, "VI|0\n1\n-2\n|"},
        {std::vector<unsigned>{}, "VUI||"},
        {std::vector{4'000'000'000U}, "VUI|4000000000\n|"},
        {Texts{"a", std::nullopt, "undefined"}, "VS|a\nnull\n\n|", Texts{"a", std::nullopt, ""}},
        {std::vector{true, false}, "VB|true\nfalse\n|"},
        {std::vector<double>{1.5, NAN}, "VN|1.5\n0\n|", std::vector{1.5, 0.0}},
        {Rows<int>{{1, 0}, {}, {2}}, "VVI|1\t0\t\n\n2\t\n|"},
        {Rows<SaveValue::Text>{{"a", std::nullopt}}, "VVS|a\tnull\t\n|"},
        {Rows<bool>{{true}, {false}}, "VVB|true\t\nfalse\t\n|"},
        {Rows<double>{{0.25, 3}}, "VVN|0.25\t3\t\n|"},
        {Rows<unsigned>{{7U}}, "VVUI|7\t\n|"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [stored, row, readBack] = cases[i];
        const std::string key = "case" + std::to_string(i);
        MySqlLite& store = restart();
        store.data[key] = stored;
        store.flush();
        EXPECT_EQ(plainSql(user, "SELECT type, value FROM etc_data_quarn WHERE key = '" + key + "'"), row);
        EXPECT_TRUE(restart().data[key] == readBack.value_or(stored)) << row;
    }
    EXPECT_EQ(
        plainSql(user, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
        "CREATE TABLE etc_data_quarn (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))|");
}

TEST_F(Store, ReadsRowsThatItWouldNotWriteAndCanReplaceThem) {
    restart();
    plainSql(
        user,
        "INSERT INTO etc_data_quarn VALUES ('ints', '3.9\nx\n\n8', 'VI'), ('flags', '0\nnull\n\n', 'VB'),"
        "('odd', '5', 'Z'), ('void', NULL, NULL), ('numbers', '\n2.5\n', 'VN')");
    MySqlLite& store = restart();
    // 3.9 is cut to 3, while "x" and the empty line give 0. The 8 has no line break after it and
    // is dropped, so four pieces make three elements.
    EXPECT_TRUE((store.data["ints"] == std::vector{3, 0, 0}));
    EXPECT_TRUE((store.data["numbers"] == std::vector{0.0, 2.5})) << "an empty number is 0, not NaN";
    // As a flag the text "0" counts as true, while "null" and an empty line are false.
    EXPECT_TRUE((store.data["flags"] == std::vector{true, false, false}));

    // Both keys already have rows, so a plain insert would clash with the primary key.
    store.data["odd"] = store.data["void"] = 6;
    store.flush();
    EXPECT_EQ(restart().number("odd"), 6);
    EXPECT_EQ(restart().number("void"), 6);
}

TEST_F(Store, FlushWritesOnlyWhatChanged) {
    MySqlLite& first = restart();
    first.data = {{"same", 1}, {"other", 1}, {"list", Rows<int>{{0}}}, {"nulled", 1}, {"erased", 1}};
    first.flush();
    // The trigger notes updates alone, so rows inserted or deleted leave nothing in the log.
    plainSql(user,
             "CREATE TABLE log (key); CREATE TRIGGER watch AFTER UPDATE ON etc_data_quarn "
             "BEGIN INSERT INTO log VALUES (new.key); END");

    MySqlLite& store = restart();
    EXPECT_EQ(&backEnd->getLocal("quarn"), &store);
    // The file gives this back as the text "1", yet the number 1 must not count as a change.
    store.data["same"] = 1;
    store.data["other"] = 2;
    // Changes a cell inside the value without assigning to the key, so the flush has to notice it
    // by the contents.
    store.data["list"].as<Rows<int>>()->at(0).at(0) = 1;
    // A null deletes the row, whereas erasing the key from `data` leaves the row as it was.
    store.data["nulled"] = {};
    store.data.erase("erased");
    store.flush();
    // Nothing has changed since, so the repeat must add no second entry to the log.
    store.flush();
    EXPECT_EQ(plainSql(user, "SELECT key FROM log"), "list|other|");
    EXPECT_EQ(plainSql(user, "SELECT key FROM etc_data_quarn ORDER BY key"), "erased|list|other|same|");

    store.data["nulled"] = 3;
    store.flush();
    EXPECT_EQ(restart().number("nulled"), 3);
}

/// While it stands, the SQLite files opened go through a copy of the usual file layer that notes, for each
/// journal deleted, whether its folder was synced after. The copy outlives it, as connections keep a pointer
/// to it.
class JournalDeletions {
public:
    JournalDeletions() {
        watching_ = *usual_;
        watching_.zName = "journal-deletions";
        // SQLite calls this through a plain function pointer, so the lambda can capture nothing
        // and what it uses is static.
        watching_.xDelete = [](sqlite3_vfs* layer, const char* file, int syncFolder) {
            if (std::string_view(file).ends_with("-journal")) synced.push_back(syncFolder != 0);
            return usual_->xDelete(layer, file, syncFolder);
        };
        synced.clear();
        // The 1 makes the copy the default, which is used for files opened without naming a layer.
        sqlite3_vfs_register(&watching_, 1);
    }
    ~JournalDeletions() {
        sqlite3_vfs_unregister(&watching_);
        sqlite3_vfs_register(usual_, 1);
    }
    JournalDeletions(const JournalDeletions&) = delete;
    JournalDeletions& operator=(const JournalDeletions&) = delete;

    static inline std::vector<bool> synced;

private:
    static inline sqlite3_vfs* const usual_ = sqlite3_vfs_find(nullptr);
    static inline sqlite3_vfs watching_{};
};

TEST_F(Store, AFlushIsKeptThroughAPowerCut) {
    // Has to stand before the store starts, as a connection keeps the layer it was opened with.
    const JournalDeletions deletions;
    MySqlLite& store = restart();
    store.data = {{"cleared", 1}};
    store.flush();
    store.data["cleared"] = 2;
    store.flush();
    // A journal back after a power cut would roll the flush back at the next start.
    EXPECT_THAT(JournalDeletions::synced,
                testing::AllOf(testing::SizeIs(testing::Ge(2U)), testing::Each(true)));
}

TEST_F(Store, AFailedStatementStoresNothingAndShowsItsValuesLiterally) {
    MySqlLite& store = restart();
    // Added once the store is running, so the store takes the key for a new one and its insert
    // fails on the primary key with error 19.
    plainSql(user, "INSERT INTO etc_data_quarn VALUES ('taken', '1', 'P')");
    store.data = {{"earlier", 1}, {"taken", "<br>&lt;'"}};
    store.flush();
    EXPECT_THAT(overlay(), testing::StartsWith(
                               "SQLエラー\n-------------------\n"
                               "INSERT INTO etc_data_quarn (key,value,type) VALUES (:key,:value,:type) \n"
                               "-------------------\n\n[:key]=taken, [:value]=<br>&lt;', [:type]=P, \n19\n"));

    // "earlier" is still in `data`, but after the failure a further flush does not write it
    // either.
    store.data.erase("taken");
    store.flush();
    EXPECT_EQ(plainSql(user, "SELECT key FROM etc_data_quarn"), "taken|");
    // A store opened after the message reads nothing, though its table holds a row.
    plainSql(
        user,
        "CREATE TABLE etc_data_late (key, value, type); INSERT INTO etc_data_late VALUES ('k', '1', 'P')");
    EXPECT_TRUE(backEnd->getLocal("late").data.empty());
}

}  // namespace
}  // namespace fizzwick
