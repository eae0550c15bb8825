#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// A slime on a puzzle board. The stage finds its slimes by this class, so they need no names.
class CharaSlime final : public Clip {
public:
    void rest() { gotoAndStop("FRAME_DEFAULT"); }
    void slide() { gotoAndStop("FRAME_MOVE"); }
    /// It comes to rest again by itself.
    void flinch() { gotoAndStop("FRAME_BIBIRI"); }
};

}  // namespace fizzwick
