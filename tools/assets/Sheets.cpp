/*
 * Writes the fixed set of contact sheets into one folder, under fixed file names. Cast, items,
 * effects and stage icons go through the previews, while cards, stages and screens are drawn here
 * from the running game. Cards and stages can fill several numbered sheets, which an album splits
 * up. Stages and screens are reached by scripted plays, run by a player that owns the game being
 * drawn.
 */
#include "Sheets.h"

#include <limits>

#include "Previews.h"
#include "app/Start.h"
#include "framework/data/Pro.h"
#include "game/GameScene.h"
#include "popups/CardView.h"
#include "runtime/assets/Library.h"
#include "walk/Player.h"

namespace fizzwick {
namespace {

// Five rows of the seven columns that `writeCards` asks for.
constexpr int CARDS_PER_SHEET = 35;
// Two rows of four.
constexpr int STAGES_PER_SHEET = 8;

/// Fills numbered sheets, one after another.
class Album final {
public:
    Album(std::filesystem::path stem, int cellsPerSheet, int columns)
        : stem_(std::move(stem)), cellsPerSheet_(cellsPerSheet), columns_(columns) {}

    // Ask anew for each cell, as this is where a full sheet is written and an empty one begun.
    // With 36 cards, the 36th call writes `cards-1.png`, and the last card waits for
    // `finishSheet`.
    ContactSheet& sheet() {
        if (sheet_.size() >= cellsPerSheet_) finishSheet();
        return sheet_;
    }

    // Has to be called once more after the last cell, or the sheet in progress is never written.
    // The exchange leaves an empty sheet behind, and numbers start at 1.
    void finishSheet() {
        std::exchange(sheet_, {})
            .writePng(stem_.string() + '-' + std::to_string(++written_) + ".png", columns_);
    }

private:
    std::filesystem::path stem_;
    int cellsPerSheet_;
    int columns_;
    int written_ = 0;
    ContactSheet sheet_;
};

void writeCast(const std::filesystem::path& folder) {
    std::vector<std::string> cast;
    for (const Library::Entry* entry : gameLibrary().entries()) {
        if (entry->name.starts_with("cast/") &&
            gameLibrary().find(entry->name)->kind == Library::Kind::Puppet)
            cast.push_back(entry->name);
    }
    // A fixed scale keeps the characters' sizes comparable. Left unset, it would be fitted to each
    // one's own bounds.
    show({.names = cast, .output = folder / "cast.png", .scale = 0.6});
    showPuppet({.names = {"hero"}, .output = folder / "hero.png"});
}

void writeCards(const std::filesystem::path& folder) {
    // Not used by name, but it lives until the last card has been drawn.
    const Headless rig;
    const Pro& tables = *startGameWithoutSplash().pro;
    Album album(folder / "cards", CARDS_PER_SHEET, 7);
    for (int card = 0; card < tables.COLLECTION_NUM(); ++card) {
        const int stage = tables.transrateStageCustomNo(tables.getCollectionStageNo(card));
        // The view is a temporary that is gone once this statement ends, so each card is built,
        // drawn and dropped in turn.
        album.sheet().add(CardView(card), {-78, -96, 156, 188}, 1.25,
                          std::to_string(stage) + ' ' + tables.getCollectionTitle(card));
    }
    album.finishSheet();
}

// Each screen of each stage, as the play begins.
void writeStages(const std::filesystem::path& folder) {
    Album album(folder / "stages", STAGES_PER_SHEET, 4);
    // The stage icons tell how many stages there are. Counting starts at 0 and ends at the first
    // number without an icon, so a gap would hide the stages after it.
    for (int stage = 0; gameLibrary().find("IMG_StageIcon" + std::to_string(stage)) != nullptr; ++stage) {
        walk::Play play;
        // The same kind of steps that a written play is parsed into: enter the stage, then wait 30
        // for the play to begin.
        play.steps = {{{}, {"stage", std::to_string(stage)}}, {{}, {"wait", "30"}}};
        walk::Player player(play, {});
        player.run();
        const IFQuarnStage& shown = walk::Game::play().stage();
        const Rect area = shown.getDisplayArea();
        // Steps by the stage's width while each cell shows the painted width. The last screen is
        // pushed back to end at the area's right edge: were both widths 100 and the area 250, the
        // screens would start at 0, 100 and 150.
        for (Rect screen = {area.x, area.y, View::PAINTED.width, View::PAINTED.height};
             screen.right() < area.right() + View::STAGE.width; screen.x += View::STAGE.width) {
            album.sheet().add(
                shown, Matrix::translation(std::min(area.right() - screen.right(), 0.0), 0).map(screen), 0.45,
                "stage " + std::to_string(stage));
        }
    }
    album.finishSheet();
}

// A tour of the menus and pop-ups. Its `shot` lines are the sheet's cells.
constexpr const char* TOUR = R"(== tour
launch
wait 30
shot splash
expect scene TitleScene
cleared 1 2 3
wait 40
shot title
wait 200
shot select
tap SelectPanel0.stage0
expect scene GameScene
wait 30
shot stage-title
await howToPlayPop.close_btn
wait 100
shot tutorial
tap howToPlayPop.close_btn
tap item:KASA_YELLOW
# The finger takes the item as soon as the pop-up has opened, so look a tick before.
wait 11
shot item
tap header_mc.menu_btn
wait 24
shot menu
tap menuPop._in.hint_btn
wait 60
shot reward-video
await hintPop 15
shot hints
tap hintPop._in.close_btn
tap menuPop._in.close_btn
expect gameover 0
wait 90
shot game-over
tap gameoverPop.retry_btn
wait 30
tap item:KASA_YELLOW
drag KASA_YELLOW sh
expect clear 0 1
wait 90
shot clear
tap clearPop.select_btn
expect scene TitleScene
wait 120
tap header_mc.data_btn
expect scene DataScene
wait 60
shot collection
tap DataPanel0.icon1
wait 24
shot card
)";

void writeScreens(const std::filesystem::path& folder) {
    const walk::Play tour = walk::parsePlays(TOUR, "the tour").front();
    walk::Player player(tour, {});
    // Drawn with the time it needs, not the game's pace: a busy host would otherwise let a bitmap of another
    // size stand in for a frame, and one sheet would differ from the next.
    player.game().rig.renderer().setRasterBudget(std::numeric_limits<double>::infinity());
    ContactSheet sheet;
    // Steps go to the same player one at a time, so the game carries on between them. `shot` is
    // handled here and never reaches the player: it draws the present screen, with the step's word
    // as caption.
    for (const walk::Step& step : tour.steps) {
        step.verb() == "shot" ? sheet.add(player.game().rig.draw(), 300, step.word(1)) : player.run({step});
    }
    // The tour's thirteen shots make three rows.
    sheet.writePng(folder / "screens.png", 5);
}

}  // namespace

// An exception from one sheet ends the run, leaving the files already written in place.
void writeSheets(const std::filesystem::path& folder) {
    writeCast(folder);
    show({.names = {"IMG_ICON_*"}, .output = folder / "items.png"});
    // Frame 6, as an effect may show little on its first. It is reached by playing five ticks,
    // unless the clip starts stopped.
    show({.names = {"fx/*"}, .output = folder / "effects.png", .frames = {6}});
    show({.names = {"IMG_StageIcon*"}, .output = folder / "stage-icons.png", .scale = 1});
    writeCards(folder);
    writeStages(folder);
    writeScreens(folder);
}

}  // namespace fizzwick
