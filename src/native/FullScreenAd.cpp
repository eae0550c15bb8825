/*
 * Plays a full-screen ad by its own timer until it is watched or closed, then reports which and
 * removes itself.
 */
#include "native/FullScreenAd.h"

#include <utility>

#include "runtime/Runtime.h"

namespace fizzwick {

FullScreenAd::FullScreenAd(std::string_view symbol, const Params& params, const Phone& phone,
                           std::function<void(bool)> onEnd)
    : Clip(symbol, params), onEnd_(std::move(onEnd)) {
    name = "house_ad";
    onCall("watched", [this] { end(true); });
    projector_.every(1000 / Runtime::DEFAULT_TICK_RATE, [this, &phone] {
        // The ad steps itself only while the phone is in the foreground and the game's ticks stand
        // still.
        if (!phone.inForeground() || runtime().tickRate() > 0) return;
        runtime().advance(*this);
        advance();
    });
}

void FullScreenAd::end(bool watched) {
    projector_.stop();
    // Emptied before the call, so a second end cannot report again.
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd(watched);
    removeFromParent();
}

}  // namespace fizzwick
