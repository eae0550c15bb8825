#pragma once

#include <functional>
#include <string_view>

#include "native/Phone.h"
#include "runtime/Timer.h"
#include "runtime/display/Clip.h"
#include "runtime/input/TapButton.h"

namespace fizzwick {

/// A house ad over the whole screen. The game's ticks stand still beneath it, so it plays by a timer of its
/// own. It ends at a tap on its child `close_btn`, or by its timeline's `call watched`.
class FullScreenAd final : public Clip {
public:
    FullScreenAd(std::string_view symbol, const Params& params, const Phone& phone,
                 std::function<void(bool watched)> onEnd);

private:
    void end(bool watched);

    Clip& close_btn = child("close_btn");
    std::function<void(bool)> onEnd_;
    Timer projector_;
    TapButton close_{close_btn, [this] { end(false); }, TapButton::PRESSED_BRIGHTNESS};
};

}  // namespace fizzwick
