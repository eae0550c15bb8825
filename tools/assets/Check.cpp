#include "Check.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "CueCheck.h"
#include "app/Start.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundTable.h"
#include "framework/storage/OneSQL.h"
#include "framework/util/Split.h"
#include "game/GameScene.h"
#include "runtime/assets/SvgCutter.h"
#include "runtime/assets/SvgShorthand.h"
#include "runtime/core/Files.h"
#include "runtime/draw/Lettering.h"
#include "runtime/draw/Picture.h"
#include "walk/Finger.h"

namespace fizzwick {
namespace {

// Copies, since the definitions that they come from go when nobody holds them, as scenes come and go.
using Calls = std::vector<Cue>;

Calls callsOf(const ClipDef& root, Faults& faults) {
    Calls calls;
    for (const Cue* cue : checkCues(root, faults)) calls.push_back(*cue);
    return calls;
}

bool isStageFolder(const std::string& name) {
    return name.starts_with("stages/");
}

/// Answers the calls that clips outside the stages make.
Calls checkEntry(const Library::Entry& listed, Faults& faults) {
    Library& library = gameLibrary();
    const Library::Entry& entry = *library.find(listed.name);
    if (entry.kind == Library::Kind::Clip) {
        const Calls calls = callsOf(*library.clip(entry), faults);
        return isStageFolder(entry.name) ? Calls{} : calls;
    }
    if (entry.kind == Library::Kind::Puppet) {
        library.puppet(entry);
    } else {
        library.drawing(entry)->bounds();
    }
    return {};
}

void checkGlyphs(const std::filesystem::path& file, Faults& faults) {
    const std::string text = readFile(file).value_or("");
    SourcePlace place{file.string()};
    // Once, at the line where it begins, rather than as a missing glyph on every line of another encoding.
    if (const std::size_t length = utf8TextLength(text); length < text.size()) {
        place.line = static_cast<int>(std::ranges::count(text.substr(0, length), '\n')) + 1;
        faults.add(place, NOT_UTF8_TEXT);
        return;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ++place.line;
        std::erase_if(line, [](unsigned char byte) { return byte < 0x80; });
        if (line.empty() || Lettering::canShow(line)) continue;
        // Name only the characters that are missing, one UTF-8 sequence at a time.
        std::string missing;
        for (std::size_t at = 0; at < line.size();) {
            std::size_t next = at + 1;
            while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0U) == 0x80U) ++next;
            const std::string character = line.substr(at, next - at);
            if (!Lettering::canShow(character) && missing.find(character) == std::string::npos)
                missing += character;
            at = next;
        }
        faults.add(place, "the font lacks a glyph of " + missing);
    }
}

/// A drawing is cut with only what is inside it, so what stands beside the drawings, such as a style sheet
/// that the artist's editor would apply, goes unchecked and does nothing in the game.
void checkSvgElements(const std::filesystem::path& file, Faults& faults) {
    struct Walker final : pugi::xml_tree_walker {
        Walker(const SvgFile& svg, Faults& faults) : svg_(svg), faults_(faults) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            if (const std::string fault = shorthandFault(node); !fault.empty())
                faults_.add(svg_.placeOf(node), fault);
            return true;
        }
        const SvgFile& svg_;
        Faults& faults_;
    };
    faults.attempt([&] {
        const SvgFile svg(readFile(file).value_or(""), file.string(), "");
        Walker walker(svg, faults);
        svg.root().traverse(walker);
    });
}

/// A picture that a table's row promises; a missing one is named at that row.
void checkPicture(const std::string& symbol, double width, double height, const SourcePlace& row,
                  Faults& faults) {
    faults.attempt([&] {
        const Library::Entry& entry = gameLibrary().require(symbol, {}, row);
        if (Picture::fromSymbol(symbol)->bounds() != Rect{0, 0, width, height})
            faults.add(entry.place, "its first child must be a box of the usual size");
    });
}

std::string tableFile(const std::string& table) {
    return (gameLibrary().root() / "tables" / (table + ".txt")).string();
}

/// Where row `index` of a table stands, for a table without empty lines.
SourcePlace tableRow(const std::string& table, int index) {
    return {tableFile(table), index + 1};
}

/// The item table may hold blank lines, so an item is found by its line.
SourcePlace itemRow(const Pro& tables, int item) {
    return {tableFile("ItemTable"), tables.getItemLine(item)};
}

std::size_t charactersIn(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; }));
}

/// A hint's note holds three lines, broken by hand, each as long as the note was drawn for.
void checkNote(const SourcePlace& place, const std::string& text, std::size_t longest,
               std::size_t longestOfThree, Faults& faults) {
    const auto lines = split(text, '\r');
    if (lines.size() > 3) faults.add(place, "a hint has at most three lines");
    const std::size_t limit = lines.size() == 3 ? longestOfThree : longest;
    for (const std::string& line : lines) {
        if (charactersIn(line) > limit)
            faults.add(place, "a hint's line holds " + std::to_string(limit) + " characters: " + line);
    }
}

void checkHints(const Pro& tables, Faults& faults) {
    for (int stage = 0; stage < tables.STAGE_NUM(); ++stage) {
        const SourcePlace place = tableRow("HintTable", tables.transrateStageCustomNo(stage));
        const std::vector<std::string>& hints = *tables.getStageHintArray(stage);
        // A comma in a hint splits it, and the answer would never show.
        if (hints.size() != Pro::HINT_NUM_MAX)
            faults.add(place, "a stage has three hints; write ， in a hint");
        for (const std::string& hint : hints) checkNote(place, hint, 14, 15, faults);
    }
    for (int card = 0; card < tables.COLLECTION_NUM(); ++card) {
        checkNote(tableRow("CollectionTable", card), tables.getCollectionHint(card), 13, 13, faults);
    }
}

// The collection draws a card's frame and marks by these numbers, and shows some frame for any number.
void checkCardNumbers(const Pro& tables, Faults& faults) {
    for (int card = 0; card < tables.COLLECTION_NUM(); ++card) {
        const int rarity = tables.getCollectionRare(card);
        const int type = tables.getCollectionType(card);
        if (rarity < Pro::COLLECTION_RARE_1 || rarity > Pro::COLLECTION_RARE_3) {
            faults.add(tableRow("CollectionTable", card),
                       "the rarity is 1, 2 or 3, not " + std::to_string(rarity));
        }
        if (type < Pro::COLLECTION_TYPE_ITEM || type > Pro::COLLECTION_TYPE_CLEAR) {
            faults.add(tableRow("CollectionTable", card),
                       "the type is 0 (item), 1 (game over) or 2 (clear), not " + std::to_string(type));
        }
    }
}

// A second line of the same item would hold a picture and a number that no stage could ever give.
void checkItems(const Pro& tables, Faults& faults) {
    for (int item = 0; item < tables.ITEM_NUM(); ++item) {
        const int first = tables.getItemNo(tables.getItemName(item));
        if (first != item) {
            faults.add(itemRow(tables, item), tables.getItemName(item) + " is on line " +
                                                  std::to_string(tables.getItemLine(first)) + " already");
        }
        checkPicture("IMG_ICON_" + tables.getItemName(item), 100, 100, itemRow(tables, item), faults);
    }
}

/// A card picture that no row asks for most likely lost its row, and with it the card that its stage gives.
void checkUnaskedCards(const std::set<std::string>& asked, Faults& faults) {
    constexpr std::string_view CARD = "IMG_ZUKAN_";
    for (const Library::Entry* entry : gameLibrary().entries()) {
        const std::string name = entry->name.substr(entry->name.rfind('/') + 1);
        if (name.starts_with(CARD) && !asked.contains(name))
            faults.add(entry->place, "no row of the collection table asks for the card picture " + name);
    }
}

// Whatever the tables promise must be there.
void checkTables(Faults& faults) {
    // Without it the game starts on its error page, which no check of the tables would see.
    const auto master = OneSQL::masterFile(Main::appPrefix, gameLibrary().root());
    if (!std::filesystem::exists(master))
        faults.add(SourcePlace{master.string()}, "the master database is missing");
    Headless rig;
    const Pro& tables = *startGameWithoutSplash().pro;
    for (const SoundRow& sound : soundTable()) {
        faults.attempt([&] { rig.audio.open(sound.symbol)->play(0, 0, {}); });
    }
    checkHints(tables, faults);
    checkCardNumbers(tables, faults);
    checkItems(tables, faults);
    // An icon goes by the class number and a card by the select number; either runs over every stage.
    std::set<std::string> cards;
    for (int stage = 0; stage < tables.STAGE_NUM(); ++stage) {
        checkPicture("IMG_StageIcon" + std::to_string(stage), 200, 200, tableRow("StageTable", stage),
                     faults);
        for (int card = 0; card < tables.getStageCollectionNum(stage); ++card) {
            const std::string picture =
                "IMG_ZUKAN_" + std::to_string(stage + 1) + '_' + std::to_string(card + 1);
            checkPicture(picture, 240, 280, tableRow("CollectionTable", tables.getCollectionNo(stage, card)),
                         faults);
            cards.insert(picture);
        }
    }
    checkUnaskedCards(cards, faults);
}

/// Waits for the scene that has been asked for, and strikes off the calls that something in it answers.
void strikeAnswered(walk::Game& game, Calls& calls) {
    walk::Finger(game).waitUntil([] { return walk::Game::scene() != nullptr; }, "the scene");
    for (const Clip* clip : runtime().stage().clipsBelow()) {
        std::erase_if(calls, [&](const Cue& cue) { return clip->answers(cue.argument); });
    }
}

void reportUnanswered(const Calls& calls, Faults& faults) {
    for (const Cue& cue : calls) faults.add(cue.place, "nobody answers the call " + cue.argument);
}

/// Where a child of a timeline was written: the nearest line of a timeline that built it or what holds it.
SourcePlace placeOf(const DisplayObject& object, const SourcePlace& fallback) {
    for (const DisplayObject* at = &object; at->parent() != nullptr; at = at->parent()) {
        const auto* parent = dynamic_cast<const Clip*>(at->parent());
        if (const ChildDef* child = parent != nullptr ? parent->childDefOf(*at) : nullptr)
            return child->place;
    }
    return fallback;
}

/// Whether a touch on it would reach its own handler rather than be refused or given to a container above.
bool takesTouches(const Container& target) {
    if (!target.isShown() || !target.touchEnabled) return false;
    for (const Container* above = target.parent(); above != nullptr; above = above->parent()) {
        if (!above->touchChildren) return false;
    }
    return true;
}

// What a player can tap when the stage opens must fit a finger. Hidden things are left alone: many grow
// into their size as they appear, which the walkthroughs measure when they tap them.
void checkTouchSizes(const SourcePlace& stagePlace, Faults& faults) {
    const MyClickManager& touches = *walk::Game::main().myClickManager;
    const DisplayObject& stage = walk::Game::play().stage();
    for (const Clip* target : stage.asContainer()->clipsBelow()) {
        if (!touches.hitCheck(*target) || !takesTouches(*target)) continue;
        const Rect box = target->hitArea ? target->hitArea->bounds(stage) : target->bounds(stage);
        if (std::min(box.width, box.height) >= walk::SMALLEST_TARGET) continue;
        faults.add(placeOf(*target, stagePlace),
                   (target->name.empty() ? "it" : target->name) + " takes touches over " +
                       std::to_string(std::lround(box.width)) + "x" +
                       std::to_string(std::lround(box.height)) + ", less than the 72x72 a finger needs" +
                       (target->hitArea ? "" : "; a hit box can give it more"));
    }
}

void checkStage(const Library::Entry& entry, int classNo, Faults& faults) {
    Calls calls = callsOf(*gameLibrary().clip(entry), faults);
    walk::Game game({});
    walk::Game::openStage(classNo);
    strikeAnswered(game, calls);
    reportUnanswered(calls, faults);
    checkTouchSizes(entry.place, faults);
}

void checkShell(Calls calls, Faults& faults) {
    walk::Game game({});
    const Main& main = startGameWithoutSplash();
    for (const SceneClass scene : {SceneClass::Title, SceneClass::Data, SceneClass::Game}) {
        main.sceneController->toScene(scene);
        strikeAnswered(game, calls);
    }
    walk::Game::play().playVideoReward([] {});
    game.tick();
    strikeAnswered(game, calls);
    reportUnanswered(calls, faults);
}

}  // namespace

int checkAssets(const std::vector<std::string>& given) {
    Faults faults;
    // Folders are matched as the assets name them, so `./stages//08/` is `stages/08`; one that names no
    // folder of the assets would otherwise pass, having nothing in it to fault.
    std::vector<std::string> folders;
    for (const std::string& folder : given) {
        const std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
        std::string name = path.generic_string();
        while (name.ends_with('/')) name.pop_back();
        const bool inside = !name.empty() && name != "." && path.is_relative() && !name.starts_with("..");
        if (inside && std::filesystem::is_directory(gameLibrary().root() / name)) {
            folders.push_back(name);
        } else {
            faults.add("the assets have no folder '" + folder + "' (name one as stages/08)");
        }
    }
    const auto wanted = [&](const std::string& name) {
        return given.empty() || std::ranges::any_of(folders, [&](const auto& folder) {
                   return name.starts_with(folder + '/');
               });
    };
    Calls shellCalls;
    int checked = 0;
    for (const Library::Entry* entry : gameLibrary().entries()) {
        if (!wanted(entry->name)) continue;
        ++checked;
        faults.attempt([&] {
            std::ranges::copy(checkEntry(*entry, faults), std::back_inserter(shellCalls));
            constexpr std::string_view STAGE = "/QuarnStage";
            if (const auto at = entry->name.find(STAGE); at != std::string::npos)
                checkStage(*entry, std::stoi(entry->name.substr(at + STAGE.size())), faults);
        });
    }
    for (const std::filesystem::path& file :
         std::filesystem::recursive_directory_iterator(gameLibrary().root())) {
        const bool isText =
            file.extension() == ".yaml" || file.extension() == ".svg" || file.extension() == ".txt";
        if (isText && wanted(file.lexically_relative(gameLibrary().root()))) checkGlyphs(file, faults);
        if (file.extension() == ".svg" && wanted(file.lexically_relative(gameLibrary().root())))
            checkSvgElements(file, faults);
    }
    if (given.empty()) {
        faults.attempt([&] { checkTables(faults); });
        faults.attempt([&] { checkShell(shellCalls, faults); });
    }
    std::cout << checked << " assets checked, " << faults.count() << " faults\n";
    return faults.count();
}

}  // namespace fizzwick
