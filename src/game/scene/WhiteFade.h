#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The fade to white and back. It holds the stage throughout, but for the one tick at full white in which the
/// stage changes its picture unseen.
class WhiteFade final {
public:
    explicit WhiteFade(Clip& whiteFade_mc);
    WhiteFade(const WhiteFade&) = delete;
    WhiteFade& operator=(const WhiteFade&) = delete;

    void start() { clip_.gotoAndPlay(2); }
    bool holdsStage() const { return holding_; }
    Clip& clip() { return clip_; }
    const Clip& clip() const { return clip_; }

private:
    Clip& clip_;
    bool holding_ = false;
};

}  // namespace fizzwick
