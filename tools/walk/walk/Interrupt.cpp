#include "walk/Interrupt.h"

#include <signal.h>

#include <csignal>

namespace fizzwick::walk {
namespace {

volatile std::sig_atomic_t asked = 0;

extern "C" void ask(int /*signal*/) {
    asked = 1;
}

}  // namespace

// Only the first signal waits for the tick to end: a second one stops a walk stuck inside a tick at once.
void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = ask;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool interrupted() {
    return asked != 0;
}

}  // namespace fizzwick::walk
