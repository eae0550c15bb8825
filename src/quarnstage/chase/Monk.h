#pragma once

#include "quarnstage/chase/Heading.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// A young monk with a pail of water, and the cushion that he cannot pass without sitting down on it.
class Monk final {
public:
    enum class Side { Left, Right };

    /// He starts hidden. `seatedSide` is where he will face from his cushion.
    Monk(Clip& monkFigure, Clip& cushion, Side seatedSide);

    bool seated() const { return seated_; }
    Heading headingTo(Point hero) const { return {figure.position(), hero}; }
    bool notices(Point hero) const;
    /// Once seated he reaches only what is in front of him.
    bool catches(Point hero) const;
    /// Where a tick of running at the hero would take him.
    Point stepToward(Point hero) const;
    /// Sits him down if he stands on his cushion, and that has been laid out. True on the tick that it does.
    bool takeSeat();
    /// If he was on the hero's heels, he hops back from the splash and laughs.
    void gloatOver(Point hero);

    Clip& figure;
    Clip& mark;

private:
    static constexpr double KOZOUA_MOVE_SPEED = 5;
    static constexpr double KOZOUA_OIKAKE_RADIUS = 300;
    static constexpr double KOZOUA_ATARI_RADIUS = 35;

    Side seatedSide_;
    bool seated_ = false;
};

}  // namespace fizzwick
