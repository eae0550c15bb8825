#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The curtain that hides a change of scene. It leaves the display by itself once it has opened.
class Loading final : public Clip {
public:
    static constexpr int CLOSING_FRAME = 2;
    static constexpr int SWAP_FRAME = 10;  ///< This frame and the next cover the whole screen.
    static constexpr int HOLD_FRAME = 11;
    static constexpr int LAST_FRAME = 18;

    Loading();
};

}  // namespace fizzwick
