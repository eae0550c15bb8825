/*
 * Turns the share of a change's time that has passed into how far along it is, on a curve that
 * `easeNamed` looks up by word and `eased` evaluates.
 */
#include "runtime/assets/Track.h"

#include <array>
#include <cmath>
#include <numbers>

namespace fizzwick {
namespace {

// Pulls back by a tenth before it goes.
double windup(double t) {
    return t * t * (2.70158 * t - 1.70158);
}

// A fall and three rebounds, each a parabola that touches 1 at both ends.
double bounce(double t) {
    const double time = t * 2.75;
    const auto hop = [time](double peakTime, double peak) {
        return (time - peakTime) * (time - peakTime) + peak;
    };
    if (time < 1) return hop(0, 0);
    if (time < 2) return hop(1.5, 0.75);
    if (time < 2.5) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    // A name's position is cast to the enumerator, so this order must match `Ease`: "out" at 2 is
    // `Ease::Out`.
    constexpr std::array<std::string_view, 9> NAMES{"inout",  "in",     "out",     "linear", "back",
                                                    "windup", "bounce", "elastic", "step"};
    const auto* found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) return std::nullopt;
    return static_cast<Ease>(found - NAMES.begin());
}

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::InOut: return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Linear: return t;
        case Ease::Back: return 1 - windup(1 - t);
        case Ease::Windup: return windup(t);
        case Ease::Bounce: return bounce(t);
        // At t = 1 the cosine of 5.5 half-turns is 0, so the swing ends at 1.
        case Ease::Elastic: return 1 - std::exp2(-7 * t) * std::cos(t * 5.5 * std::numbers::pi);
        // A share of 0 throughout keeps `Track::blendAt` on the old value until the frame reaches
        // `to`.
        case Ease::Step: break;
    }
    return 0;
}

}  // namespace fizzwick
