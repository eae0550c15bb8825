#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "app/Start.h"
#include "host/Host.h"
#include "host/Window.h"

int main(int argc, char** argv) {
    using namespace fizzwick;

    // A closed pipe or a file size limit should fail the one write, which is then reported, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<Options> options;
    try {
        options = parseOptions(argc, argv);
        if (!options->answer.empty()) {
            std::cout << options->answer;
            return EXIT_SUCCESS;
        }
        Host host(*options);
        startGame();
        return host.run();
    } catch (const std::exception& error) {
        std::cerr << "fizzwick: " << error.what() << '\n';
        // Whoever mistyped an option is at a terminal already.
        if (options) showFault(error.what());
        return EXIT_FAILURE;
    }
}
