#pragma once

#include <array>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class Container;
class TapEffect;

/// The pool of rings that answer presses on the stage.
class TapRings final {
public:
    static constexpr int TAP_EFFECT_NUM = 10;

    /// Adds the rings to `layer`, on top.
    explicit TapRings(Container& layer);

    /// Starts an idle ring there, or else the oldest, unless all have only just started.
    void showAt(Point position);
    void step();

private:
    std::array<TapEffect*, TAP_EFFECT_NUM> rings_{};
};

}  // namespace fizzwick
