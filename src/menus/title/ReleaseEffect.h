#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The sparkle on a stage button that has just been unlocked. Its timeline hides it when it is over.
class ReleaseEffect final : public Clip {
public:
    ReleaseEffect() : Clip("ReleaseEffect") { name = "ReleaseEffect"; }

    void _set() { gotoAndPlay(2); }
    bool _isActive() const { return visible; }
};

}  // namespace fizzwick
