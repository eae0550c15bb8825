#include "runtime/Runtime.h"

#include <stdexcept>

#include "runtime/display/Clip.h"

namespace fizzwick {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime& runtime() {
    if (current == nullptr) throw std::logic_error("there is no runtime");
    return *current;
}

Runtime::Runtime(Ports ports, Library& library, Options options)
    : ports(ports),
      library(library),
      settings(std::move(options.settings)),
      dataDir(std::move(options.dataDir)),
      random(options.seed),
      stage_(std::make_unique<Container>()) {
    if (current != nullptr) throw std::logic_error("there is a runtime already");
    current = this;
}

Runtime::~Runtime() {
    stage_->removeAllChildren();
    sweep();
    current = nullptr;
}

StoredObject& Runtime::storedObject(const std::string& name) {
    return storedObjects_.try_emplace(name, dataDir / (name + ".txt")).first->second;
}

void Runtime::tick() {
    const Turn turn;
    advance(*stage_);
    ticked.emit();
}

void Runtime::advance(const Container& root) {
    const Turn turn;
    ++tickCount_;
    for (Clip* clip : root.clipsBelow()) {
        // An earlier clip's frame may have taken this one away.
        if (clip->isPlaying() && clip->isWithin(root)) clip->advance();
    }
}

void Runtime::poll() {
    const Turn turn;
    // Whatever came in while the game was held up is taken before the timers that would give up on it.
    ports.audio.poll();
    ports.http.poll();
    ports.webViews.poll();
    ports.extensions.poll();
    timers.fire(ports.clock.elapsedMs());
}

void Runtime::activate() {
    const Turn turn;
    activated.emit();
}

void Runtime::deactivate() {
    const Turn turn;
    deactivated.emit();
}

void Runtime::exit() {
    const Turn turn;
    exiting.emit();
    if (!exitCode_) quit(0);
}

void Runtime::sweep() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {});
}

Runtime::Turn::Turn() {
    ++current->turnDepth_;
}

Runtime::Turn::~Turn() {
    if (--current->turnDepth_ == 0) current->sweep();
}

}  // namespace fizzwick
