#include "walk/Interrupt.h"

#include <csignal>

namespace fizzwick::walk {
namespace {

volatile std::sig_atomic_t asked = 0;

// Whichever comes next, Ctrl-C or SIGTERM, stops the walk at once.
extern "C" void ask(int /*signal*/) {
    asked = 1;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

// Only the first signal waits for the tick to end: a second one stops a walk stuck inside a tick at once.
void stopOnSignals() {
    std::signal(SIGINT, ask);
    std::signal(SIGTERM, ask);
}

bool interrupted() {
    return asked != 0;
}

}  // namespace fizzwick::walk
