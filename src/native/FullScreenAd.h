#pragma once

#include <functional>

#include "native/Phone.h"
#include "runtime/Timer.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// A house ad over the whole screen. The game's ticks stand still beneath it, so it plays by a timer of its
/// own. It ends at a tap on its child `close_btn`, or by its timeline's `call watched`.
class FullScreenAd final : public Clip {
public:
    FullScreenAd(std::string_view symbol, const Params& params, const Phone& phone,
                 std::function<void(bool watched)> onEnd);

private:
    void setPressed(bool pressed);
    void end(bool watched);

    Clip& close_btn = child("close_btn");
    std::function<void(bool)> onEnd_;
    bool pressed_ = false;
    Timer projector_;
    Connection press_;
    Connection rollOut_;
    Connection release_;
};

}  // namespace fizzwick
