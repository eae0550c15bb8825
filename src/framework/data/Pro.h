#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fizzwick {

class Library;

/// The master data: items, stages, hints and cards, read from the text tables in assets/tables.
///
/// A stage has two numbers. Its *select number* is its place in the select order; its *class number* names
/// its class, its icon and its table rows. Every `stage` here is a select number. A number outside its table
/// gives -1, an empty text, null, or 0 for counts and rarities.
class Pro final {
public:
    static constexpr int STAGE_RELEASE_NUM = 5;  ///< The most stages that are open and not yet cleared.
    static constexpr int HINT_NUM_MAX = 3;
    static constexpr std::array<const char*, HINT_NUM_MAX> HINT_NAME{"提示1", "提示2", "提示3"};

    static constexpr int COLLECTION_RARE_1 = 1;
    static constexpr int COLLECTION_RARE_2 = 2;
    static constexpr int COLLECTION_RARE_3 = 3;
    static constexpr int COLLECTION_RARE_NUM = 3;

    static constexpr int COLLECTION_TYPE_ITEM = 0;
    static constexpr int COLLECTION_TYPE_GAMEOVER = 1;
    static constexpr int COLLECTION_TYPE_CLEAR = 2;

    explicit Pro(const Library& library) : library_(library) {}

    /// Reads the tables; it is empty until then. Throws `SourceError` for a row that cannot be used.
    void _init();

    int ITEM_NUM() const { return static_cast<int>(items_.size()); }
    /// An item's name is the name of its symbol.
    int getItemNo(std::string_view name) const;
    std::string getItemName(int item) const;
    /// The line of the item table that holds the item, from 1 as an editor counts; blank lines above it
    /// make this differ from its number. 0 for an item that does not exist.
    int getItemLine(int item) const;

    int STAGE_NUM() const { return static_cast<int>(stageNames_.size()); }
    /// From select number to class number.
    int transrateStageCustomNo(int stage) const;
    /// Whether the stage at this select number is the closing mini-game, the last class of all.
    bool isFinale(int stage) const { return transrateStageCustomNo(stage) == STAGE_NUM() - 1; }
    std::string getStageName(int stage) const;
    const std::vector<std::string>* getStageHintArray(int stage) const;

    int COLLECTION_NUM() const { return static_cast<int>(cards_.size()); }
    int getStageCollectionNum(int stage) const;
    /// The card number of a stage's card, counted from 0.
    int getCollectionNo(int stage, int index) const;
    int getCollectionStageNo(int card) const { return cardAt(card).stage; }
    int getCollectionStageIndex(int card) const { return cardAt(card).index; }
    std::string getCollectionTitle(int card) const { return cardAt(card).title; }
    int getCollectionRare(int card) const { return cardAt(card).rarity; }
    int getCollectionType(int card) const { return cardAt(card).type; }
    std::string getCollectionHint(int card) const { return cardAt(card).hint; }

private:
    /// The defaults are the answers for a card that does not exist.
    struct Card {
        int stage = -1;
        int index = -1;
        std::string title;
        int rarity = 0;
        int type = -1;
        std::string hint;
    };

    void readItems();
    void matchClassCounts(const std::vector<std::string>& nameLines, std::size_t places) const;
    void readOrder(const std::vector<std::string>& places);
    void readCards();
    const Card& cardAt(int card) const;

    const Library& library_;
    std::vector<std::string> items_;
    std::vector<int> itemLines_;
    std::vector<std::string> stageNames_;          ///< By class number.
    std::vector<std::vector<std::string>> hints_;  ///< By class number.
    std::vector<int> order_;
    std::vector<Card> cards_;
    std::vector<std::vector<int>> groups_;  ///< The card numbers of each stage.
};

}  // namespace fizzwick
