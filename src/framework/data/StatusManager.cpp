/*
 * Holds the player's progress as named values in the store's live map and decides from them when
 * stages and the data scene open. `_init` must come first: it begins a record or takes over a
 * stored one, and sizes the flag lists to the master tables. After that the getters look values up
 * by key, while the setters change them in place and raise `soSaveFlg_`, which `play_loop` turns
 * into a flush.
 */
#include "framework/data/StatusManager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/data/Pro.h"
#include "framework/storage/MySqlLite.h"
#include "framework/storage/RowCodec.h"

namespace fizzwick {
namespace {

using Flags = std::vector<int>;
using FlagRows = SaveValue::Rows<int>;

constexpr const char* CLEARED = "stageClearFlgs";
constexpr const char* RELEASED = "stageReleaseFlgs";
constexpr const char* CLEAR_SHOWN = "stageClearTitleDispFlgs";
constexpr const char* RELEASE_SHOWN = "stageReleaseTitleDispFlgs";
constexpr const char* CARDS = "collectionReleaseFlgs";
constexpr const char* CARD_HINTS = "collectionHintReleaseFlgs";
constexpr const char* STAGE_HINTS = "stageHintReleaseFlg";
constexpr const char* SELECTED = "_selectStageNo";
constexpr const char* HOW_TO_PLAY = "_howToPlayFlg";
constexpr const char* DATA_SCENE_RELEASED = "dataSceneReleaseFlg";
constexpr const char* DATA_SCENE_VISITED = "_dataSceneInitFlg";
constexpr const char* CLEAR_COUNT = "_stageClearNum";
constexpr const char* REVIEW_DONE = "_reviewDoneFlg";
constexpr const char* REVIEW_STEP = "_reviewYudoStat";
constexpr const char* ANSWER = "_ankeResult";
constexpr const char* HISCORE = "_hiscore";
constexpr const char* EXISTS = "initFlg";

/// What can be read as a list in a value of any kind, even in a row that has lost its type code.
SaveValue::Array salvage(const SaveValue& stored, const char* type) {
    // A row without its type code arrives as plain text, so it is decoded again as the type the
    // caller expects.
    const auto* text = stored.as<std::string>();
    return text != nullptr ? decodeValue({type, *text}).elements() : stored.elements();
}

/// The stored flags, made up to `length`. Of those that are added, the ones before `raised` start as 1.
Flags fitted(const SaveValue& stored, int length, int raised = 0) {
    // Stored entries win over `raised`, and a list longer than `length` is not cut. With {1, 0}
    // stored, `length` 7 and `raised` 5, the result is {1, 0, 1, 1, 1, 0, 0}.
    Flags flags;
    for (const SaveValue& element : salvage(stored, "VI")) flags.push_back(element.toInt());
    while (std::ssize(flags) < length) flags.push_back(std::ssize(flags) < raised ? 1 : 0);
    return flags;
}

template <class RowLength>
FlagRows fittedRows(const SaveValue& stored, int stages, RowLength lengthOf) {
    SaveValue::Array storedRows = salvage(stored, "VVI");
    // Taking the larger size keeps stored rows beyond the present number of stages, which a plain
    // resize to `stages` would drop.
    storedRows.resize(std::max(storedRows.size(), static_cast<std::size_t>(stages)));
    FlagRows rows;
    // `rows.size()` is read before the push, so it is the number of the stage whose row is being
    // made.
    for (const SaveValue& row : storedRows)
        rows.push_back(fitted(row, lengthOf(static_cast<int>(rows.size()))));
    return rows;
}

// Accepts a null list so that lookups can be nested: a missing key, stage or cell ends in null.
// The pointer holds only until the vector is resized.
template <class T>
T* entryAt(std::vector<T>* list, int index) {
    const bool inside = list != nullptr && index >= 0 && index < std::ssize(*list);
    return inside ? &(*list)[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
T* valueAt(MySqlLite& store, const char* key) {
    const auto found = store.data.find(key);
    return found == store.data.end() ? nullptr : found->second.as<T>();
}

}  // namespace

void StatusManager::_init() {
    if (flag(EXISTS)) {
        fitVectors();
        return;
    }
    // Replacing the whole map leaves no flag lists, so `fitVectors` builds them afresh: the first
    // five stages come out released, with their release effect marked as played, and none is
    // cleared.
    store_.data = {{SELECTED, 0U},
                   {HOW_TO_PLAY, false},
                   {DATA_SCENE_RELEASED, false},
                   {DATA_SCENE_VISITED, false},
                   {CLEAR_COUNT, 0},
                   {REVIEW_DONE, false},
                   {REVIEW_STEP, 0},
                   {ANSWER, ANKE_RESULT_NONE},
                   {HISCORE, 0},
                   {EXISTS, true}};
    fitVectors();
    play_loop();
}

// A record may come from a version with other tables. Whatever it holds is kept.
void StatusManager::fitVectors() {
    auto& data = store_.data;
    const auto put = [&](const char* key, SaveValue value) {
        // Comparing first means that a record which already fits causes no write.
        if (data[key] != value) soSaveFlg_ = true;
        data[key] = std::move(value);
    };
    const int stages = pro_.STAGE_NUM();
    for (const char* key : {CLEARED, CLEAR_SHOWN}) put(key, fitted(data[key], stages));
    for (const char* key : {RELEASED, RELEASE_SHOWN})
        put(key, fitted(data[key], stages, Pro::STAGE_RELEASE_NUM));
    for (const char* key : {CARDS, CARD_HINTS}) {
        put(key, fittedRows(data[key], stages, [&](int stage) { return pro_.getStageCollectionNum(stage); }));
    }
    put(STAGE_HINTS, fittedRows(data[STAGE_HINTS], stages, [](int) { return Pro::HINT_NUM_MAX; }));
}

void StatusManager::play_loop() {
    if (std::exchange(soSaveFlg_, false)) store_.flush();
}

bool StatusManager::saveStageClearData(int stage) {
    // Read before the flag goes up: clearing a stage again still returns true, but must not count
    // twice.
    const bool wasClear = isStageClear(stage);
    if (!raiseStageFlag(CLEARED, stage)) return false;
    // A damaged record may hold any count.
    if (!wasClear && stageClearNum() < std::numeric_limits<int>::max())
        setCount(CLEAR_COUNT, stageClearNum() + 1);
    return true;
}

// Works out the free places first, then fills them in select order. If stages 0 to 4 are released
// and only stage 1 is cleared, four are open, one place is free, and stage 5 takes it. True means
// that a place was free, even if no stage could fill it.
bool StatusManager::checkStageNewRelease() {
    const int last = pro_.STAGE_NUM() - 1;
    int places = Pro::STAGE_RELEASE_NUM;
    for (int stage = 0; stage <= last; ++stage) {
        if (isStageRelease(stage) && !isStageClear(stage)) --places;
    }
    if (places <= 0) return false;

    for (int stage = 0; stage <= last && places > 0; ++stage) {
        // With ten stages the last is number 9, and it is passed over until all nine before it are
        // cleared.
        if (isStageRelease(stage) || (stage == last && clearedBefore(last) < last)) continue;
        raiseStageFlag(RELEASED, stage);
        --places;
    }
    soSaveFlg_ = true;
    return true;
}

// Goes by the clear flags, not the stored count. Asking is also what sets the release, so the call
// that first finds three cleared stages changes the record.
bool StatusManager::isReleasedDataScene() {
    if (clearedBefore(pro_.STAGE_NUM()) >= DATASCENE_RELEASE_STAGE_NUM) latch(DATA_SCENE_RELEASED, true);
    return flag(DATA_SCENE_RELEASED);
}

bool StatusManager::releaseStageHint(int stage, int hint) {
    // The cell is checked here because `raiseCellFlag` would lengthen the row instead of refusing:
    // hint 3 in a row of three must give false, not a fourth cell.
    if (entryAt(entryAt(valueAt<FlagRows>(store_, STAGE_HINTS), stage), hint) == nullptr) return false;
    raiseCellFlag(STAGE_HINTS, stage, hint);
    return true;
}

int StatusManager::selectStageNo() const {
    return count(SELECTED);
}

// The number is stored unchecked, but a negative one reads back as 0 through `count`.
void StatusManager::setSelectStageNo(int stage) {
    setCount(SELECTED, stage);
}

int StatusManager::stageClearNum() const {
    return count(CLEAR_COUNT);
}

bool StatusManager::isStageRelease(int stage) const {
    return stageFlag(RELEASED, stage);
}

bool StatusManager::isStageClear(int stage) const {
    return stageFlag(CLEARED, stage);
}

bool StatusManager::isStageReleaseAtTitleScene(int stage) const {
    return stageFlag(RELEASE_SHOWN, stage);
}

bool StatusManager::saveStageReleaseAtTitleScene(int stage) {
    return raiseStageFlag(RELEASE_SHOWN, stage);
}

bool StatusManager::isStageClearAtTitleScene(int stage) const {
    return stageFlag(CLEAR_SHOWN, stage);
}

bool StatusManager::saveStageClearAtTitleScene(int stage) {
    return raiseStageFlag(CLEAR_SHOWN, stage);
}

bool StatusManager::isStageHintReleased(int stage, int hint) const {
    return cellFlag(STAGE_HINTS, stage, hint);
}

// A card that does not exist has stage -1 and index -1, which no list holds, so the answer is
// false.
bool StatusManager::isCollectionRelesed(int card) const {
    return isStageCollectionRelesed(pro_.getCollectionStageNo(card), pro_.getCollectionStageIndex(card));
}

void StatusManager::saveCollection(int card) {
    saveStageCollection(pro_.getCollectionStageNo(card), pro_.getCollectionStageIndex(card));
}

bool StatusManager::isStageCollectionRelesed(int stage, int index) const {
    return cellFlag(CARDS, stage, index);
}

void StatusManager::saveStageCollection(int stage, int index) {
    raiseCellFlag(CARDS, stage, index);
}

bool StatusManager::isCollectionHintReleased(int card) const {
    return isStageCollectionHintReleased(pro_.getCollectionStageNo(card), pro_.getCollectionStageIndex(card));
}

void StatusManager::saveCollectionHint(int card) {
    saveStageCollectionHint(pro_.getCollectionStageNo(card), pro_.getCollectionStageIndex(card));
}

bool StatusManager::isStageCollectionHintReleased(int stage, int index) const {
    return cellFlag(CARD_HINTS, stage, index);
}

void StatusManager::saveStageCollectionHint(int stage, int index) {
    raiseCellFlag(CARD_HINTS, stage, index);
}

bool StatusManager::dataSceneInitFlg() const {
    return flag(DATA_SCENE_VISITED);
}

void StatusManager::setDataSceneInitFlg(bool visited) {
    latch(DATA_SCENE_VISITED, visited);
}

bool StatusManager::howToPlayFlg() const {
    return flag(HOW_TO_PLAY);
}

void StatusManager::setHowToPlayFlg(bool seen) {
    latch(HOW_TO_PLAY, seen);
}

bool StatusManager::reviewDoneFlg() const {
    return flag(REVIEW_DONE);
}

void StatusManager::setReviewDoneFlg(bool done) {
    latch(REVIEW_DONE, done);
}

int StatusManager::ankeResult() const {
    // The fallback must be given here: the default of 0 would read as `ANKE_RESULT_BAD` when there
    // is no answer.
    return count(ANSWER, ANKE_RESULT_NONE);
}

void StatusManager::setAnkeResult(int answer) {
    if (answer >= ANKE_RESULT_NONE && answer <= ANKE_RESULT_GOOD) setCount(ANSWER, answer);
}

int StatusManager::reviewYudoStat() const {
    return count(REVIEW_STEP);
}

void StatusManager::setReviewYudoStat(int step) {
    setCount(REVIEW_STEP, std::max(step, 0));
}

int StatusManager::hiscore() const {
    return count(HISCORE);
}

void StatusManager::setHiscore(int score) {
    setCount(HISCORE, std::max(score, 0));
}

int StatusManager::clearedBefore(int end) const {
    int cleared = 0;
    for (int stage = 0; stage < end; ++stage) cleared += isStageClear(stage) ? 1 : 0;
    return cleared;
}

// A missing key or a negative number gives `fallback`, so a stored -7 reads as 0 unless the caller
// names another.
int StatusManager::count(const char* key, int fallback) const {
    const auto found = store_.data.find(key);
    if (found == store_.data.end() || found->second == SaveValue("")) return fallback;
    const int value = found->second.toInt();
    return value >= 0 ? value : fallback;
}

void StatusManager::setCount(const char* key, int value) {
    store_.data[key] = value;
    soSaveFlg_ = true;
}

bool StatusManager::flag(const char* key) const {
    return store_.number(key) != 0;
}

// Once the flag is true, later calls return before the write, so they neither take it back nor
// cause a save.
void StatusManager::latch(const char* key, bool value) {
    if (flag(key)) return;
    store_.data[key] = value;
    soSaveFlg_ = true;
}

bool StatusManager::stageFlag(const char* key, int stage) const {
    const int* entry = entryAt(valueAt<Flags>(store_, key), stage);
    return entry != nullptr && *entry == 1;
}

bool StatusManager::raiseStageFlag(const char* key, int stage) {
    int* entry = entryAt(valueAt<Flags>(store_, key), stage);
    if (entry == nullptr) return false;
    *entry = 1;
    soSaveFlg_ = true;
    return true;
}

bool StatusManager::cellFlag(const char* key, int stage, int index) const {
    const int* entry = entryAt(entryAt(valueAt<FlagRows>(store_, key), stage), index);
    return entry != nullptr && *entry == 1;
}

// Unlike `raiseStageFlag`, this lengthens a row that is too short: index 4 in a row of two makes
// five cells, with 0 in the gap. The stage itself must already have a row.
void StatusManager::raiseCellFlag(const char* key, int stage, int index) {
    Flags* row = entryAt(valueAt<FlagRows>(store_, key), stage);
    // A negative index has to stop here, as the cast below would turn it into a huge size.
    if (row == nullptr || index < 0) return;
    const auto place = static_cast<std::size_t>(index);
    // Without the `max`, raising index 0 would cut a longer row down to one cell.
    row->resize(std::max(row->size(), place + 1));
    (*row)[place] = 1;
    soSaveFlg_ = true;
}

}  // namespace fizzwick
