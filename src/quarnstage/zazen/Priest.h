#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The priest of stage 11, who walks sideways behind the row of sitters.
class Priest final {
public:
    explicit Priest(Clip& osho) : clip_(osho) {}

    /// Replaces the walk under way. The speed is in pixels a tick.
    void moveOsho(double x, int speed);
    /// One tick of walking. True on the tick that he arrives.
    bool step();

    void faceFront() { face("FRAME_DOWN"); }
    void shout();
    void daydream() { clip_.gotoAndStop("FRAME_ZATSU"); }

private:
    void face(std::string_view facing);

    Clip& clip_;
    bool oshoMoveFlg = false;
    int oshoTargetX = 0;
    int oshoDefX = 0;
    int stepsLeft_ = 0;
};

}  // namespace fizzwick
