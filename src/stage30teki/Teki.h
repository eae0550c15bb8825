#pragma once

#include <optional>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// One of the closing credits, which fly at the hero in the last stage. Once placed it is a single picture,
/// cropped to its first child, the plate; all of that rectangle hurts. It is placed unscaled and upright.
class Teki : public Clip {
public:
    /// Comes into play, by default where the layout has it.
    void _set(std::optional<Point> at = std::nullopt);
    void _del();
    /// Moves it sideways, and where it comes into play with it.
    void shift(double dx);
    bool _isActive() const { return active_; }
    /// Adds its own step to the scroll, from its second tick on.
    void play_loop();

    /// Where its picture is, in the layout's coordinates.
    Rect box() const { return {x() + plate_.x, y() + plate_.y, plate_.width, plate_.height}; }

protected:
    explicit Teki(int step) : step_(step) {}
    void onPlaced() override;

private:
    const int step_;
    Rect plate_;
    Point stdPos;
    int cnt = 0;
    bool active_ = false;
};

/// A credit that adds `Step` pixels a tick to the scroll.
template <int Step>
class TekiLogo final : public Teki {
public:
    TekiLogo() : Teki(Step) {}
};

using TekiLogo1 = TekiLogo<-1>;
using TekiLogo2 = TekiLogo<0>;
using TekiLogo3 = TekiLogo<3>;
using TekiLogo4 = TekiLogo<5>;
using TekiLogo5 = TekiLogo<5>;
using TekiLogo6 = TekiLogo<4>;

/// Lets clips name the six variants as their `class`.
void installTekiClasses();

}  // namespace fizzwick
