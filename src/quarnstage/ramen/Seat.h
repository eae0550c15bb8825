#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// A place at the ramen shop's counter: its bowl, and the three clips that bring a figure to the stool, hold
/// it there and take it out of the shop.
class Seat final {
public:
    /// Seats count from 1, left to right. It starts vacant and cleared.
    Seat(const Clip& stage, int number);

    void walkIn(Clip& figure);
    void sit(Clip& figure);
    /// The stool stays in sight while someone else sits on it.
    void walkOut(Clip& figure);
    /// Whoever is on the way to or from it stops there.
    void halt();

    Clip& bowl() const { return donburi; }

private:
    Clip& come;
    Clip& seated;
    Clip& back;
    Clip& donburi;
};

}  // namespace fizzwick
