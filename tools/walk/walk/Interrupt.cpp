#include "walk/Interrupt.h"

#include <csignal>

namespace fizzwick::walk {
namespace {

volatile std::sig_atomic_t asked = 0;

extern "C" void ask(int /*signal*/) {
    asked = 1;
}

}  // namespace

void stopOnSignals() {
    std::signal(SIGINT, ask);
    std::signal(SIGTERM, ask);
}

bool interrupted() {
    return asked != 0;
}

}  // namespace fizzwick::walk
