#include "framework/data/Pro.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/storage/SaveValue.h"
#include "framework/util/MyFuncs.h"
#include "framework/util/Split.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Files.h"

namespace fizzwick {
namespace {

constexpr const char* CHAR_ENTER = "@";

enum CardColumn : std::size_t {
    COLLECTION_COLUMN_STAGENO,
    COLLECTION_COLUMN_TITLE,
    COLLECTION_COLUMN_RARE,
    COLLECTION_COLUMN_TYPE,
    COLLECTION_COLUMN_HINT,
    COLLECTION_COLUMNS
};

using Lines = std::vector<std::string>;

std::string fileOf(const std::string& table) {
    return "tables/" + table + ".txt";
}

[[noreturn]] void failRow(const Library& library, const std::string& table, std::size_t row,
                          const std::string& cause) {
    throw SourceError({(library.root() / fileOf(table)).string(), static_cast<int>(row) + 1}, cause);
}

/// Editors end lines in different ways, and end the last line too, which makes no further row; nor do blank
/// lines or lines of spaces after the last row, which an editor hardly shows. Some begin a UTF-8 file with a
/// byte-order mark, which is no part of the first row.
Lines linesOf(const Library& library, const std::string& table) {
    const std::string read = library.readText(fileOf(table));
    const std::string text = MyFuncs::replaceAll(
        MyFuncs::replaceAll(std::string(withoutByteOrderMark(read)), "\r\n", "\r"), "\n", "\r");
    // A table saved in another encoding would otherwise be read as rows of nonsense.
    const std::size_t length = utf8TextLength(text);
    if (length < text.size()) {
        failRow(library, table, static_cast<std::size_t>(std::ranges::count(text.substr(0, length), '\r')),
                NOT_UTF8_TEXT);
    }
    Lines lines = split(text, '\r');
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
    return lines;
}

Lines withoutEmpty(Lines lines) {
    std::erase(lines, "");
    return lines;
}

Lines cellsOf(const std::string& line) {
    return withoutEmpty(split(MyFuncs::replaceAll(line, CHAR_ENTER, "\r"), ','));
}

/// An empty cell is 0, as it always was; text that is no number is refused rather than read as 0, a
/// fraction rather than cut to a whole one, and a number too large for an int rather than wrapped.
int numberIn(const Library& library, const std::string& table, std::size_t row, const std::string& what,
             const std::string& cell) {
    const double number = SaveValue(cell).toNumber();
    if (!std::isfinite(number))
        failRow(library, table, row, "the " + what + " '" + cell + "' is not a number");
    if (number != std::trunc(number))
        failRow(library, table, row, "the " + what + " '" + cell + "' is not a whole number");
    // Beyond an int it would wrap round to some other number.
    if (std::abs(number) > std::numeric_limits<int>::max())
        failRow(library, table, row, "the " + what + " '" + cell + "' is far too large");
    return SaveValue(cell).toInt();
}

template <class T>
const T* rowAt(const std::vector<T>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
T rowOr(const std::vector<T>& table, int index, T fallback) {
    const T* row = rowAt(table, index);
    return row != nullptr ? *row : fallback;
}

}  // namespace

void Pro::_init() {
    readItems();
    const Lines nameLines = linesOf(library_, "StageTable");
    stageNames_ = withoutEmpty(nameLines);
    hints_.clear();
    for (const std::string& line : linesOf(library_, "HintTable")) hints_.push_back(cellsOf(line));
    const Lines places = linesOf(library_, "StageCustomTable");
    matchClassCounts(nameLines, places.size());
    readOrder(places);
    readCards();
}

// Blank lines make no items, but an author looks for a row by its line.
void Pro::readItems() {
    items_.clear();
    itemLines_.clear();
    const Lines lines = linesOf(library_, "ItemTable");
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        items_.push_back(lines[line]);
        itemLines_.push_back(static_cast<int>(line) + 1);
    }
}

// The names, the hints and the order each have a line a class. Where one of them disagrees with the other
// two, that is the table that was edited: name it, rather than the class that first lacks something.
void Pro::matchClassCounts(const Lines& nameLines, std::size_t places) const {
    const std::size_t names = stageNames_.size();
    std::size_t hints = hints_.size();
    // Rows of nothing but commas after the last row make no classes either.
    while (hints > 0 && hints_[hints - 1].empty()) --hints;
    if (names == hints) return;
    const auto firstBlank = [](const auto& rows) {
        return static_cast<std::size_t>(
            std::ranges::find_if(rows, [](const auto& row) { return row.empty(); }) - rows.begin());
    };
    const std::string classes = std::to_string(places) + " classes";
    if (hints == places) {
        if (names < places) {
            // The names skip blank lines, so one of them moves every name below it.
            if (const std::size_t line = firstBlank(nameLines); line < names) {
                failRow(library_, "StageTable", line,
                        "a blank line, which moves each name below it onto the class above");
            }
            failRow(
                library_, "StageTable", names,
                "class " + std::to_string(names) + " has no name; the hints and the order hold " + classes);
        }
        failRow(library_, "StageTable", places,
                "a name past the last class; the hints and the order hold " + classes);
    }
    if (names == places) {
        if (hints < names) {
            failRow(
                library_, "HintTable", hints,
                "class " + std::to_string(hints) + " has no hints; the names and the order hold " + classes);
        }
        // A blank line is a class without hints, so an extra one shifts the hints below it.
        if (const std::size_t line = firstBlank(hints_); line < names) {
            failRow(library_, "HintTable", line,
                    "a blank line, which moves the hints below it onto the next class");
        }
        failRow(library_, "HintTable", places,
                "hints past the last class; the names and the order hold " + classes);
    }
}

void Pro::readOrder(const Lines& places) {
    order_.clear();
    for (const std::string& line : places) {
        const int classNo = numberIn(library_, "StageCustomTable", order_.size(), "class", line);
        if (rowAt(stageNames_, classNo) == nullptr || rowAt(hints_, classNo) == nullptr) {
            failRow(library_, "StageCustomTable", order_.size(),
                    "class " + line + " has no name or no hints");
        }
        if (std::ranges::find(order_, classNo) != order_.end()) {
            failRow(library_, "StageCustomTable", order_.size(),
                    "class " + std::to_string(classNo) + " is given twice");
        }
        order_.push_back(classNo);
    }
    if (order_.size() < stageNames_.size()) {
        failRow(library_, "StageCustomTable", order_.size(), "the order ends before the last stage");
    }
    // The last place opens once every other stage is cleared, and holds the high score of the closing run.
    const int finale = STAGE_NUM() - 1;
    if (!order_.empty() && order_.back() != finale) {
        failRow(library_, "StageCustomTable", order_.size() - 1,
                "the last place must hold the last class, " + std::to_string(finale));
    }
}

void Pro::readCards() {
    const Lines lines = linesOf(library_, "CollectionTable");
    cards_.clear();
    groups_.assign(stageNames_.size(), {});
    for (const std::string& line : lines) {
        const Lines cells = cellsOf(line);
        if (cells.size() != COLLECTION_COLUMNS) {
            failRow(library_, "CollectionTable", cards_.size(),
                    "a card has five cells: stage, title, rarity, type, hint");
        }
        const auto numberAt = [&](CardColumn column, const char* what) {
            return numberIn(library_, "CollectionTable", cards_.size(), what, cells[column]);
        };
        const int stage = numberAt(COLLECTION_COLUMN_STAGENO, "stage");
        if (rowAt(groups_, stage) == nullptr) {
            failRow(library_, "CollectionTable", cards_.size(), "there is no stage " + std::to_string(stage));
        }
        std::vector<int>& group = groups_[static_cast<std::size_t>(stage)];
        cards_.push_back({.stage = stage,
                          .index = static_cast<int>(group.size()),
                          .title = cells[COLLECTION_COLUMN_TITLE],
                          .rarity = numberAt(COLLECTION_COLUMN_RARE, "rarity"),
                          .type = numberAt(COLLECTION_COLUMN_TYPE, "type"),
                          .hint = cells[COLLECTION_COLUMN_HINT]});
        group.push_back(COLLECTION_NUM() - 1);
    }
}

int Pro::getItemNo(std::string_view name) const {
    const auto found = std::ranges::find(items_, name);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

std::string Pro::getItemName(int item) const {
    return rowOr(items_, item, {});
}

int Pro::getItemLine(int item) const {
    return rowOr(itemLines_, item, 0);
}

int Pro::transrateStageCustomNo(int stage) const {
    return rowOr(order_, stage, -1);
}

std::string Pro::getStageName(int stage) const {
    return stage < STAGE_NUM() ? rowOr(stageNames_, transrateStageCustomNo(stage), {}) : "";
}

const std::vector<std::string>* Pro::getStageHintArray(int stage) const {
    return stage < std::ssize(hints_) ? rowAt(hints_, transrateStageCustomNo(stage)) : nullptr;
}

int Pro::getStageCollectionNum(int stage) const {
    const auto* group = rowAt(groups_, stage);
    return group != nullptr ? static_cast<int>(group->size()) : 0;
}

int Pro::getCollectionNo(int stage, int index) const {
    const auto* group = rowAt(groups_, stage);
    return group != nullptr ? rowOr(*group, index, -1) : -1;
}

const Pro::Card& Pro::cardAt(int card) const {
    static const Card NONE;
    const Card* found = rowAt(cards_, card);
    return found != nullptr ? *found : NONE;
}

}  // namespace fizzwick
