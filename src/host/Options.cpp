/*
 * Turns the command line into an `Options`, with CLI11 doing the parsing. Values land in a local
 * `Options` during the parse, the size by way of a callback into `parseSize`, and the platform is
 * looked up once it is over. A request for help or the version ends the parse with an exception,
 * whose text becomes the `answer`; a faulty command line ends in a `std::runtime_error`.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "runtime/draw/View.h"

namespace fizzwick {
namespace {

std::string smallestWindow() {
    return std::to_string(SMALLEST_WINDOW.width) + "x" + std::to_string(SMALLEST_WINDOW.height);
}

WindowSize parseSize(const std::string& text) {
    WindowSize size;
    char rest = 0;
    // The trailing `%c` matches only if something follows the height, so '640x960' gives 2 but
    // '640x960px' gives 3. Five characters a side keep the numbers within an int: a longer width
    // stops short of the 'x', and a longer height spills into `rest`.
    const bool formed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    if (!formed || size.width < SMALLEST_WINDOW.width || size.height < SMALLEST_WINDOW.height ||
        std::max(size.width, size.height) > View::MAX_SIDE) {
        throw CLI::ValidationError("--size", "expected WxH from " + smallestWindow() + " with sides up to " +
                                                 std::to_string(View::MAX_SIDE) + ", not '" + text + "'");
    }
    return size;
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
    const auto& platforms = platformsByName();
    Options options;
    std::string device = "desktop";

    CLI::App app("Fizzwick: dodge the pranks in 31 comic puzzles.", "fizzwick");
    app.set_version_flag("--version", "Fizzwick " FIZZWICK_VERSION);
    // An empty folder or file would quietly mean the player's own, as if the option had not been given.
    const auto given = [](const std::string& text) { return text.empty() ? "must not be empty" : ""; };
    app.add_option("--data-dir", options.dataDir, "Where saves are kept [$XDG_DATA_HOME/fizzwick]")
        ->check(given, "")
        ->option_text("DIR");
    app.add_option("--settings", options.settingsFile,
                   "The settings [$XDG_CONFIG_HOME/fizzwick/settings.yaml]")
        ->check(given, "")
        ->option_text("FILE");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The window's size, at least " + smallestWindow() +
               ", whose shape decides the layout [fits the screen]")
        ->option_text("WxH");
    app.add_option("--device", device, "Behave as on desktop, ios, android or windows [desktop]")
        ->check(CLI::IsMember(platforms))
        ->option_text("NAME");

    try {
        app.parse(argc, argv);
        // `IsMember` has refused unknown names by now, so `at` finds the device.
        options.platform = platforms.at(device);
    } catch (const CLI::CallForHelp&) {
        // Both requests derive from `CLI::ParseError`, so they must be caught ahead of it.
        options.answer = app.help();
    } catch (const CLI::CallForVersion& version) {
        options.answer = std::string(version.what()) + '\n';
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    return options;
}

}  // namespace fizzwick
