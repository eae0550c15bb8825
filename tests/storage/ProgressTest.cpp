/*
 * Checks the tables that describe items, stages, hints and cards, and the player's record that is
 * built upon them. Small tables written to a temporary folder give exact answers to compare, while
 * two other groups use the shipped tables and a stored old save. The record takes its shape from
 * the tables, so these must be read first. Changes are made on one record, saved by play_loop, and
 * then looked at either as raw database rows or through a new record after a restart.
 */
#include <array>
#include <set>

#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "runtime/core/Files.h"
#include "storage/SaveFolder.h"
#include "support/Fixtures.h"
#include "support/ShippedGame.h"

namespace fizzwick {
namespace {

/// Eight stages; the first has two cards and the third has one.
class Progress : public SaveFolder {
protected:
    Progress() {
        create_directory(assets.path() / "tables");
        // Some editors begin a file with a byte-order mark, and end it with blank lines or lines of spaces.
        table("ItemTable", "\uFEFFAME\n\nKEY\nAME\n \n");
        table("StageTable", "a\r\nb\r\nc\r\nd\r\n\r\ne\r\nf\r\ng\r\nh\r\n  ");
        // A blank line inside the order stands for class 0, so the places hold classes 1, 0, 2, 3
        // and so on. The first two are swapped so that a mix-up of place and class shows in the
        // tests.
        table("StageCustomTable", "\uFEFF1\n\n2\n3\n4\n5\n6\n7\n\n \n");
        table("HintTable", "x,,y@z\n\n-\n-\n-\n-\n-\n-\n\n\n \t\n");
        // The second card has an empty cell between its title and its rarity. Empty cells are
        // dropped, which leaves the five that a card needs.
        table("CollectionTable", "0,first,1,2,hint\n2,two@lines,,3,1,look\n0,third,2,0,hint\n\n  \n");
        pro._init();
    }

    // Replaces one table on disk. Pro takes it up at its next _init.
    void table(const std::string& name, const std::string& text) {
        overwrite(assets.path() / "tables" / (name + ".txt"), text);
    }
    // Acts as a new start of the game on the same files. The former record is destroyed by
    // emplace, so what it had not saved is gone, and a reference from an earlier call no longer
    // means the old record.
    StatusManager& load() {
        record.emplace(restart(StatusManager::SO_NAME), pro)._init();
        return *record;
    }
    // Reads the save itself and not the record in memory, so unsaved changes do not show. The
    // condition goes into the SQL as it is, and the default of 1 takes all rows. The order by key
    // keeps the text comparable.
    std::string rows(const std::string& condition = "1") {
        return plainSql(user, "SELECT * FROM etc_data_quarn_data WHERE " + condition + " ORDER BY key");
    }
    // Joins the numbers of the open stages without a separator, which is clear only because the
    // eight stages have one digit each.
    std::string released() {
        std::string stages;
        for (int stage = 0; stage < pro.STAGE_NUM(); ++stage) {
            if (record->isStageRelease(stage)) stages += std::to_string(stage);
        }
        return stages;
    }

    TempDir assets;
    Library library{assets.path()};
    Pro pro{library};
    std::optional<StatusManager> record;
};

using Tables = Progress;

// Names and hints are asked for by place in the order: place 0 holds class 1, so its name is b and
// its hints are the blank second line. Cards are found by the number written in their row,
// untranslated. A name that occurs twice, like AME, answers with its first number.
TEST_F(Tables, AnswerByNumberAndName) {
    EXPECT_EQ(pro.ITEM_NUM(), 3);
    EXPECT_EQ(pro.getItemNo("AME"), 0);
    EXPECT_EQ(pro.getItemName(1), "KEY");
    EXPECT_EQ(pro.STAGE_NUM(), 8);
    EXPECT_EQ(pro.getStageName(0) + pro.getStageName(1) + pro.getStageName(7), "bah");
    EXPECT_THAT(*pro.getStageHintArray(0), testing::IsEmpty());
    // The empty cell between x and y is dropped, and the @ becomes a line break within one hint.
    EXPECT_THAT(*pro.getStageHintArray(1), testing::ElementsAre("x", "y\rz"));

    EXPECT_EQ(pro.COLLECTION_NUM(), 3);
    EXPECT_EQ(pro.getCollectionNo(0, 1), 2);
    // The third card is the second one of its stage, so its index there is 1.
    EXPECT_EQ(pro.getCollectionStageIndex(2), 1);
    EXPECT_EQ(std::tuple(pro.getCollectionStageNo(1), pro.getCollectionTitle(1), pro.getCollectionRare(1),
                         pro.getCollectionType(1), pro.getCollectionHint(1)),
              std::tuple(2, "two\rlines", 3, 1, "look"));
}

TEST_F(Tables, HaveAFixedAnswerForWhatIsNotThere) {
    EXPECT_EQ(pro.getItemNo(""), -1);
    EXPECT_EQ(pro.getCollectionNo(1, 0), -1);
    // There are eight stages and three cards and items, so both numbers lie outside all the
    // tables. Text comes back empty, numbers as -1, counts and rarity as 0, and the hints as a
    // null pointer.
    for (const int n : {-1, 8}) {
        EXPECT_EQ(
            pro.getItemName(n) + pro.getStageName(n) + pro.getCollectionTitle(n) + pro.getCollectionHint(n),
            "");
        EXPECT_EQ(pro.getStageHintArray(n), nullptr);
        EXPECT_THAT((std::array{pro.transrateStageCustomNo(n), pro.getCollectionNo(n, 0),
                                pro.getCollectionNo(0, n), pro.getCollectionStageNo(n),
                                pro.getCollectionStageIndex(n), pro.getCollectionType(n)}),
                    testing::Each(-1));
        EXPECT_THAT((std::array{pro.getStageCollectionNum(n), pro.getCollectionRare(n)}), testing::Each(0));
    }
}

TEST_F(Tables, NameTheLineOfARowThatCannotBeUsed) {
    using namespace std::string_literals;
    struct Case {
        std::string table;
        // A std::string and not a char pointer, because the UTF-16 case contains zero bytes. Its s
        // suffix keeps them, where a plain literal would end at the first.
        std::string text;
        std::string fault;
    };
    // Lines are counted from 1 with blank ones included, and a table that ends too soon is faulted
    // on the line after its last. The number 4294967296 is 2 to the 32nd, which would turn into a
    // valid 0 if it were cut to 32 bits.
    for (const auto& [name, text, fault] : std::vector<Case>{
             {"CollectionTable", "0,a,1,2,b\n0,a,1,2\n", ".txt:2: a card has five cells"},
             {"CollectionTable", "0,a,1,2,b\n8,a,1,2,b\n", ".txt:2: there is no stage 8"},
             {"CollectionTable", "0,a,1,2,b\n\n0,a,1,2,b\n", ".txt:2: a card has five cells"},
             {"StageCustomTable", "0\n8\n", ".txt:2: class 8 has no name"},
             {"StageCustomTable", "0\n", ".txt:2: the order ends"},
             {"StageCustomTable", "1\n2\n3\n1\n4\n5\n6\n7\n", ".txt:4: class 1 is given twice"},
             {"StageCustomTable", "0\n1\n2\n3\n4\n5\n7\n6\n",
              ".txt:8: the last place must hold the last class, 7"},
             {"StageCustomTable", "0\nx\n", ".txt:2: the class 'x' is not a number"},
             {"CollectionTable", "0,a,1,2,b\nfour,a,1,2,b\n", ".txt:2: the stage 'four' is not a number"},
             {"CollectionTable", "0,a,二,2,b\n", ".txt:1: the rarity '二' is not a number"},
             {"CollectionTable", "0,a,2.5,2,b\n", ".txt:1: the rarity '2.5' is not a whole number"},
             {"StageCustomTable", "0\n4294967296\n", ".txt:2: the class '4294967296' is far too large"},
             // Where the three tables of stages disagree, the one that differs from the other two is named.
             {"StageTable", "a\nb\nc\nd\ne\nf\ng\n",
              ".txt:8: class 7 has no name; the hints and the order hold 8"},
             {"StageTable", "a\nb\n\nd\ne\nf\ng\nh\n", ".txt:3: a blank line, which moves each name below"},
             {"StageTable", "a\nb\nc\nd\ne\nf\ng\nh\ni\n", ".txt:9: a name past the last class"},
             {"HintTable", "-\n-\n-\n-\n-\n-\n-\n",
              ".txt:8: class 7 has no hints; the names and the order hold 8"},
             {"HintTable", "-\n\n-\n-\n-\n-\n-\n-\n-\n", ".txt:2: a blank line, which moves the hints below"},
             {"HintTable", "-\n-\n-\n-\n-\n-\n-\n-\n-\n", ".txt:9: hints past the last class"},
             {"StageTable", "a\nb\n\xC4\xE3\n", ".txt:3: this is not UTF-8 text"},
             {"ItemTable", "\xFF\xFEK\0E\0Y\0"s, ".txt:1: this is not UTF-8 text"},
         }) {
        // The sound text is put back after each case, so that the next one has a single table at
        // fault and the message can name only that one.
        const std::string good = readFile(assets.path() / "tables" / (name + ".txt")).value();
        table(name, text);
        EXPECT_THAT([&] { pro._init(); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(name + fault)));
        table(name, good);
    }
}

TEST(ShippedTables, HoldEveryStageOnceWithThreeHintsAndAllTheCards) {
    Pro pro(gameLibrary());
    pro._init();
    ASSERT_EQ(pro.STAGE_NUM(), shipped::STAGES);
    std::set<int> classes;
    for (int stage = 0; stage < pro.STAGE_NUM(); ++stage) {
        classes.insert(pro.transrateStageCustomNo(stage));
        EXPECT_EQ(pro.getStageHintArray(stage)->size(), Pro::HINT_NUM_MAX) << stage;
    }
    // As many different classes as there are stages means that no class is given twice.
    EXPECT_EQ(classes.size(), shipped::STAGES);
    EXPECT_EQ(pro.transrateStageCustomNo(shipped::LAST_STAGE), shipped::LAST_STAGE);

    ASSERT_EQ(pro.COLLECTION_NUM(), shipped::CARDS);
    for (int card = 0; card < pro.COLLECTION_NUM(); ++card) {
        EXPECT_THAT(pro.getCollectionRare(card), testing::AnyOf(1, 2, 3)) << card;
        EXPECT_THAT(pro.getCollectionType(card), testing::AnyOf(0, 1, 2)) << card;
    }
}

// No play_loop is needed for the first save. In the rows, a tab ends each inner value and a line
// break each outer one. The card flags therefore read as two for the first stage, none for the
// second, one for the third and five empty stages. The first five stages start open.
TEST_F(Progress, ANewRecordIsWrittenAtOnce) {
    load();
    std::string hints;
    for (int stage = 0; stage < 8; ++stage) hints += "0\t0\t0\t\n";
    EXPECT_EQ(
        rows(),
        "_ankeResult|-1|P|_dataSceneInitFlg|false|P|_hiscore|0|P|_howToPlayFlg|false|P|"
        "_reviewDoneFlg|false|P|_reviewYudoStat|0|P|_selectStageNo|0|P|_stageClearNum|0|P|"
        "collectionHintReleaseFlgs|0\t0\t\n\n0\t\n\n\n\n\n\n|VVI|"
        "collectionReleaseFlgs|0\t0\t\n\n0\t\n\n\n\n\n\n|VVI|"
        "dataSceneReleaseFlg|false|P|initFlg|true|P|"
        "stageClearFlgs|0\n0\n0\n0\n0\n0\n0\n0\n|VI|stageClearTitleDispFlgs|0\n0\n0\n0\n0\n0\n0\n0\n|VI|"
        "stageHintReleaseFlg|" +
            hints +
            "|VVI|"
            "stageReleaseFlgs|1\n1\n1\n1\n1\n0\n0\n0\n|VI|stageReleaseTitleDispFlgs|1\n1\n1\n1\n1\n0\n0\n0\n|"
            "VI|");
}

TEST_F(Progress, ChangesWaitForTheLoopAndOutliveARestart) {
    StatusManager& before = load();
    const std::string fresh = rows();
    before.saveStageClearData(2);
    // A second clear of the same stage must not count again: stageClearNum is still 1 after the
    // restart.
    before.saveStageClearData(2);
    before.saveStageClearAtTitleScene(2);
    before.saveStageReleaseAtTitleScene(5);
    // Card 2 is the second card of stage 0, which is why it is looked up below as stage 0, index
    // 1.
    before.saveCollection(2);
    before.saveCollectionHint(1);
    before.releaseStageHint(7, 2);
    before.setSelectStageNo(4);
    before.setHowToPlayFlg(true);
    // Once raised, this flag stays up: the false is ignored and the restarted record still says
    // true.
    before.setHowToPlayFlg(false);
    before.setReviewDoneFlg(false);
    before.setAnkeResult(StatusManager::ANKE_RESULT_BAD);
    before.setHiscore(900);
    // The setters have changed only the record in memory. The save is still what it was when new,
    // until play_loop runs.
    EXPECT_EQ(rows(), fresh);
    before.play_loop();

    const StatusManager& after = load();
    EXPECT_THAT((std::array{after.isStageClear(2), after.isStageClearAtTitleScene(2),
                            after.isStageReleaseAtTitleScene(5), after.isStageCollectionRelesed(0, 1),
                            after.isCollectionHintReleased(1), after.isStageHintReleased(7, 2),
                            after.howToPlayFlg()}),
                testing::Each(true));
    EXPECT_THAT(
        (std::array{after.isStageRelease(5), after.isCollectionRelesed(1), after.isCollectionHintReleased(2),
                    after.reviewDoneFlg(), after.dataSceneInitFlg()}),
        testing::Each(false));
    EXPECT_EQ(std::tuple(after.stageClearNum(), after.selectStageNo(), after.ankeResult(), after.hiscore()),
              std::tuple(1, 4, 0, 900));
}

// A flag that is all a visit changes is still saved: the player who only closes how-to-play and quits must
// not meet it again. Each is raised on the record as the last one left it, with nothing else to save.
TEST_F(Progress, AFlagRaisedAloneIsSavedByTheLoop) {
    using Set = void (StatusManager::*)(bool);
    using Get = bool (StatusManager::*)() const;
    for (const auto& [set, get] :
         {std::pair<Set, Get>{&StatusManager::setHowToPlayFlg, &StatusManager::howToPlayFlg},
          {&StatusManager::setDataSceneInitFlg, &StatusManager::dataSceneInitFlg},
          {&StatusManager::setReviewDoneFlg, &StatusManager::reviewDoneFlg}}) {
        StatusManager& before = load();
        // Shows that this flag was not raised by an earlier pass, whose flags are still in the
        // save.
        ASSERT_FALSE((before.*get)());
        (before.*set)(true);
        before.play_loop();
        EXPECT_TRUE((load().*get)());
    }
}

// Valid numbers run from 0 to 7 for stages and from 0 to 2 for cards and for a stage's hints, so
// these calls lie just outside. The loop runs before the rows are compared, because a wrong change
// in memory would otherwise go unseen.
TEST_F(Progress, ArgumentsOutsideTheRecordChangeNothing) {
    StatusManager& progress = load();
    const std::string fresh = rows();
    EXPECT_THAT((std::array{progress.saveStageClearData(8), progress.saveStageClearAtTitleScene(-1),
                            progress.releaseStageHint(0, 3), progress.isCollectionRelesed(3)}),
                testing::Each(false));
    progress.saveCollection(3);
    progress.saveStageCollection(0, -1);
    progress.setAnkeResult(3);
    progress.setAnkeResult(-2);
    progress.setReviewYudoStat(-1);
    progress.setHiscore(-5);
    progress.play_loop();
    EXPECT_EQ(rows(), fresh);
}

// Five stages are open at first and each cleared one opens another, so one clear opens stage 5.
// Six clears would allow for eleven, yet stage 7 stays shut because stage 0 is not cleared. The
// opening is done by checkStageNewRelease, which returns true only when it has opened something.
TEST_F(Progress, StagesOpenInOrderAndTheLastWaitsForAllOthers) {
    StatusManager& progress = load();
    EXPECT_FALSE(progress.checkStageNewRelease());
    progress.saveStageClearData(3);
    EXPECT_TRUE(progress.checkStageNewRelease());
    EXPECT_FALSE(progress.checkStageNewRelease());
    EXPECT_EQ(released(), "012345");

    progress.saveStageClearData(1);
    // Two cleared stages are not enough for the data scene, and the third opens it.
    EXPECT_FALSE(progress.isReleasedDataScene());
    progress.saveStageClearData(2);
    EXPECT_TRUE(progress.isReleasedDataScene());

    for (const int stage : {4, 5, 6}) progress.saveStageClearData(stage);
    progress.checkStageNewRelease();
    EXPECT_EQ(released(), "0123456");
    progress.saveStageClearData(0);
    progress.checkStageNewRelease();
    EXPECT_EQ(released(), "01234567");
}

TEST_F(Progress, VectorsOfAnotherShapeAreMadeToFitAndKeepWhatTheyHold) {
    load();
    // Puts in what the record does not expect: missing rows, booleans for numbers, wrong type
    // marks, lists that are too short and a negative score. Missing rows and the score go back to
    // their first values. Flags that can be read are kept in their places, and the rest is filled
    // up with 0.
    plainSql(user,
             "DELETE FROM etc_data_quarn_data WHERE key IN ('stageReleaseFlgs', '_ankeResult');"
             "REPLACE INTO etc_data_quarn_data VALUES ('stageClearFlgs', 'false\ntrue\n', 'VB'),"
             "('stageClearTitleDispFlgs', '1\n', 'P'), ('collectionReleaseFlgs', '1\t\n', 'AA'),"
             "('stageHintReleaseFlg', '7', 'P'), ('_hiscore', '-3', 'P')");
    StatusManager& progress = load();
    EXPECT_EQ(released(), "01234");
    // The hint row held a bare 7, which has no place for stage 7's third hint. That the release
    // succeeds shows that the list was brought to full size.
    EXPECT_TRUE(progress.releaseStageHint(7, 2));
    EXPECT_EQ(std::pair(progress.ankeResult(), progress.hiscore()), std::pair(-1, 0));
    progress.play_loop();
    EXPECT_EQ(
        rows("key LIKE 'stageClear%' OR key = 'collectionReleaseFlgs'"),
        "collectionReleaseFlgs|1\t0\t\n\n0\t\n\n\n\n\n\n|VVI|stageClearFlgs|0\n1\n0\n0\n0\n0\n0\n0\n|VI|"
        "stageClearTitleDispFlgs|1\n0\n0\n0\n0\n0\n0\n0\n|VI|");

    // Read as a number, the empty text might pass for 0, which is ANKE_RESULT_BAD, an answer the
    // player never gave.
    plainSql(user, "REPLACE INTO etc_data_quarn_data VALUES ('_ankeResult', '', 'P')");
    EXPECT_EQ(load().ankeResult(), StatusManager::ANKE_RESULT_NONE) << "an empty text is no answer";
}

// A save as the first build that kept one wrote it: six stages cleared, two of the first stage's hints
// bought, three cards won and the sound turned off. Players keep their saves across updates, so every later
// build must read it as it was.
class AnOldSave : public SaveFolder {
protected:
    // The test works on copies, as opening and saving would change the stored originals. Both
    // files must be in place before the first restart, or a new save would be made instead.
    AnOldSave() {
        for (const char* file : {"quarnDB.db", "quarnDB_BACKUP.db"})
            std::filesystem::copy_file(testFile("storage/saves/first") / file, rig.runtime.dataDir / file);
        pro._init();
    }

    Pro pro{gameLibrary()};
};

TEST_F(AnOldSave, KeepsItsStagesHintsCardsAndSound) {
    // The sound setting is in the store that restart opens by default and the progress in the one
    // named SO_NAME, so the two are opened one after the other.
    EXPECT_EQ(restart().number("soundNg"), 1);
    StatusManager progress(restart(StatusManager::SO_NAME), pro);
    progress._init();
    EXPECT_EQ(overlay(), "");

    std::string cleared;
    std::string cards;
    // Cards are noted as stage and index, so 0.1 is the second card of stage 0.
    for (int stage = 0; stage < pro.STAGE_NUM(); ++stage) {
        if (progress.isStageClear(stage)) cleared += std::to_string(stage) + " ";
        for (int index = 0; index < pro.getStageCollectionNum(stage); ++index) {
            if (progress.isStageCollectionRelesed(stage, index))
                cards += std::to_string(stage) + "." + std::to_string(index) + " ";
        }
    }
    EXPECT_EQ(cleared, "0 1 2 3 4 6 ");
    EXPECT_EQ(progress.stageClearNum(), 6);
    EXPECT_EQ(cards, "0.1 1.2 2.2 ");
    EXPECT_TRUE(progress.isStageHintReleased(0, 0) && progress.isStageHintReleased(0, 1));
    EXPECT_FALSE(progress.isStageHintReleased(0, 2));
    // The five stages open at first and the six cleared make eleven, so stage 10 is the last one
    // open.
    EXPECT_TRUE(progress.isStageRelease(10));
    EXPECT_FALSE(progress.isStageRelease(11));
    EXPECT_TRUE(progress.howToPlayFlg());
}

}  // namespace
}  // namespace fizzwick
