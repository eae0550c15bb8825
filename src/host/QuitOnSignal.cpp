#include "host/QuitOnSignal.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace fizzwick {
namespace {

// Posting a semaphore is one of the few things that a signal handler may do.
sem_t signalled;

void handleWith(void (*handler)(int)) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, handler);
}

void relay(const std::stop_token& stop) {
    while (true) {
        if (sem_wait(&signalled) != 0) continue;
        if (stop.stop_requested()) return;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
    sem_init(&signalled, 0, 0);
    handleWith([](int) { sem_post(&signalled); });
    relay_ = std::jthread(relay);
}

QuitOnSignal::~QuitOnSignal() {
    handleWith(SIG_DFL);
    relay_.request_stop();
    sem_post(&signalled);
}

}  // namespace fizzwick
