/*
 * Command line for checking the assets and drawing previews of them. The options fill local
 * variables, and the chosen subcommand's callback then runs inside `parse`, so the work is done
 * and its exceptions are thrown there. The exit status is 1 for found faults or a failed command.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Check.h"
#include "Previews.h"
#include "Sheets.h"

using namespace fizzwick;

namespace {

// The three preview commands fill the same `Preview`, which works because one run takes exactly
// one subcommand. Returns the command for its callback and further options.
CLI::App* addPreview(CLI::App& app, const std::string& name, const std::string& purpose, Preview& preview) {
    CLI::App* command = app.add_subcommand(name, purpose);
    // Required, since `film` and `showPuppet` take the first name without looking whether there is
    // one.
    command
        ->add_option("names", preview.names, "Such as fx/star or ClearPop; 'items/*' takes all that begin so")
        ->required();
    command->add_option("-o,--output", preview.output, "The PNG file to write");
    command->add_option("--region", preview.region, "What to show, as x,y,width,height")
        ->delimiter(',')
        ->expected(4)
        ->allow_extra_args(false);
    // Without extra arguments, a name after `--frames 2,10` is still read as a name, not as
    // another frame.
    command->add_option("--frames", preview.frames, "The frames to show, as 2,10,40")
        ->delimiter(',')
        ->allow_extra_args(false);
    // The range leaves out 0, which stands for a scale chosen to fit.
    command->add_option("--scale", preview.scale, "Pixels to a stage unit")->check(CLI::Range(0.05, 8.0));
    command->add_option("--columns", preview.columns, "Pictures in a row");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Checks and previews Fizzwick's assets.");
    app.require_subcommand(1);
    int faults = 0;

    std::vector<std::string> folders;
    CLI::App* check = app.add_subcommand("check", "Load everything and report each fault");
    check->add_option("folders", folders, "Only these, such as stages/08");
    check->callback([&] { faults = checkAssets(folders); });

    std::filesystem::path sheetFolder;
    app.add_subcommand("sheets", "Contact sheets of the cast, items, cards, stages and screens")
        ->callback([&] { writeSheets(sheetFolder); })
        ->add_option("folder", sheetFolder, "Where to write them")
        ->required();

    Preview preview;
    addPreview(app, "show", "Drawings, clips or puppets side by side", preview)->callback([&] {
        show(preview);
    });
    addPreview(app, "film", "A clip as it plays", preview)->callback([&] { film(preview); });
    // Accepts just the table names that `showPuppet` compares with. Another word would match none
    // and leave the sheet empty.
    addPreview(app, "puppet", "Everything a puppet can do", preview)
        ->callback([&] { showPuppet(preview); })
        ->add_option("--only", preview.only, "One of its tables")
        ->check(CLI::IsMember({"poses", "faces", "views", "costumes", "cycles"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Has to come before the general handler, as a parse error is a `std::exception` too. A
        // request for help also arrives here, and `exit` prints it and answers 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    // The count itself won't do as a status: POSIX systems keep its low eight bits, so 256 faults
    // would pass for none.
    return faults == 0 ? 0 : 1;
}
