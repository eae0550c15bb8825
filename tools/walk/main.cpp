/*
 * Runs plays against a windowless game and turns how they end into lines on standard output and an
 * exit status. The arguments are gathered into one Options, which is filled before anything plays
 * and only read afterwards. Control then goes either through the plays of the given files one by
 * one, or to a single random run. Failures travel as exceptions and become 1, while a signal is
 * told apart by asking walk::interrupted() and becomes INTERRUPTED.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "framework/Main.h"
#include "framework/storage/SaveFiles.h"
#include "runtime/core/DataLock.h"
#include "runtime/draw/View.h"
#include "walk/Interrupt.h"
#include "walk/Monkey.h"
#include "walk/Player.h"

using namespace fizzwick;

namespace {

constexpr int SHEET_COLUMNS = 6;
constexpr int SHEET_CELLS = 18;
constexpr int INTERRUPTED = 130;  // as a shell reports a program stopped by Ctrl-C

// An empty path switches its feature off: without dataDir nothing is locked or discarded, without
// sheets no picture is written.
struct Options {
    std::vector<std::filesystem::path> files;
    HeadlessOptions game;
    std::filesystem::path sheets;
    std::string only;
};

// A file that is not there is no error to remove(), so a first run passes through here; a removal
// that fails throws, and counts against the play about to start.
void discardSave(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    const SaveFiles files(dataDir, Main::appPrefix);
    std::filesystem::remove(files.user());
    std::filesystem::remove(files.backup());
    std::filesystem::remove(files.journal());
}

// A failure is caught here, so the plays after it still run. The sheet is declared outside the try
// to outlive the player and keep what was recorded up to the failure. An error in writing it is
// not caught here and ends the whole run.
bool passes(const walk::Play& play, const Options& options, const std::string& sheetName) {
    ContactSheet sheet;
    bool passed = true;
    try {
        // Such a play would pass whatever the game did.
        if (!play.checksSomething()) throw std::runtime_error("checks nothing: end it with an 'expect'");
        if (play.stage() >= 0) discardSave(options.game.dataDir);
        walk::Player player(play, options.game);
        if (!options.sheets.empty()) player.recordInto(sheet);
        player.run();
        std::cout << "pass  " << play.place.text() << "  " << play.title << '\n';
    } catch (const std::exception& error) {
        std::cout << "FAIL  " << play.place.text() << "  " << play.title << "\n      " << error.what()
                  << '\n';
        passed = false;
    }
    if (!options.sheets.empty()) {
        sheet.thinTo(SHEET_CELLS);
        sheet.writePng(options.sheets / sheetName, SHEET_COLUMNS);
    }
    return passed;
}

int playAll(const Options& options) {
    int passed = 0;
    int failed = 0;
    for (const auto& file : options.files) {
        int number = 0;
        for (const walk::Play& play : walk::readPlays(file)) {
            // Plays that the title filter skips are numbered too, so the third play of a.txt is
            // a-3.png with or without --only.
            const std::string sheetName = file.stem().string() + '-' + std::to_string(++number) + ".png";
            // An empty `only` is found at position 0 of any title, so it lets every play through.
            if (play.title.find(options.only) != std::string::npos)
                ++(passes(play, options, sheetName) ? passed : failed);
            if (walk::interrupted()) return INTERRUPTED;
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    // Having played nothing is a failure as well: an --only that matches no title gives 0 passed,
    // 0 failed and status 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}

int playAtRandom(const Options& options, int ticks, int stage) {
    walk::Monkey monkey(options.game, stage);
    try {
        monkey.play(ticks);
    } catch (const std::exception& error) {
        // A signal also surfaces as an exception, so this must be asked before the run is reported
        // as failed.
        if (walk::interrupted()) {
            std::cerr << "stopped by a signal, " << monkey.whereabouts() << '\n';
            return INTERRUPTED;
        }
        std::cout << "FAIL  " << monkey.whereabouts() << "\n      " << error.what()
                  << "\n0 passed, 1 failed\n";
        if (!options.sheets.empty()) {
            std::filesystem::create_directories(options.sheets);
            monkey.game().rig.draw().writePng(options.sheets / "monkey.png");
        }
        return 1;
    }
    std::cout << "pass  " << monkey.summary() << "\n1 passed, 0 failed\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Starts from the default size, which is therefore written back unchanged when --size is
    // absent.
    std::vector size{options.game.width, options.game.height};

    CLI::App app("Plays Fizzwick's walkthroughs without a window.");
    app.add_option("files", options.files, "Walkthroughs");
    std::vector<int> monkey;
    // Exactly two values are taken, so in `--monkey 7 500 a.txt` the seed is 7, the ticks are 500
    // and a.txt stays a file.
    const CLI::Option* monkeyGiven = app.add_option("--monkey", monkey, "Play at random: SEED TICKS")
                                         ->expected(2)
                                         ->allow_extra_args(false);
    int monkeyStage = -1;
    app.add_option("--stage", monkeyStage, "Keep the monkey to this stage class");
    app.add_option("--size", size, "The screen, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(View::MIN_SIDE, View::MAX_SIDE))
        ->option_text("WxH");
    app.add_option("--device", options.game.platform, "The device to be: desktop, ios, android or windows")
        ->transform(CLI::CheckedTransformer(platformsByName()))
        ->option_text("NAME");
    app.add_option("--data-dir", options.game.dataDir,
                   "Keep the save here; a play that begins with `stage` replaces it, one that begins with "
                   "`launch` goes on from it");
    app.add_option("--sheets", options.sheets,
                   "Write a contact sheet of each walkthrough play, or the monkey's last screen if it fails, "
                   "into this folder");
    app.add_option("--only", options.only, "Only the plays with this in their title");
    CLI11_PARSE(app, argc, argv);
    // The count is tested first because `monkey` is empty unless the option was given.
    if (monkeyGiven->count() != 0 && monkey[1] < 1) {
        std::cerr << "--monkey: the number of ticks must be at least 1\n";
        return 1;
    }
    options.game.width = size[0];
    options.game.height = size[1];

    walk::stopOnSignals();
    try {
        // A walk replaces the save it is given, so a game playing on it must not be there too.
        std::optional<DataLock> lock;
        if (!options.game.dataDir.empty()) lock.emplace(options.game.dataDir);
        // The lock is held until either of these returns. With --monkey, files named beside it are
        // not played.
        if (monkeyGiven->count() == 0) return playAll(options);
        options.game.seed = monkey[0];
        return playAtRandom(options, monkey[1], monkeyStage);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
