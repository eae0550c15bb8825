/*
 * Works out what the monk sees, reaches and does next, but leaves the running to the caller:
 * stepToward() returns a point without moving him. Sitting down is final and narrows his reach.
 */
#include "quarnstage/chase/Monk.h"

namespace fizzwick {

Monk::Monk(Clip& monkFigure, Clip& cushion, Side seatedSide)
    : figure(monkFigure), mark(cushion), seatedSide_(seatedSide) {
    figure.gotoAndStop("FRAME_DOWN");
    figure.hide();
}

bool Monk::notices(Point hero) const {
    const double distance = headingTo(hero).distance();
    // A distance of 0 is refused, as stepToward() divides by it.
    return distance > 0 && distance <= KOZOUA_OIKAKE_RADIUS;
}

bool Monk::catches(Point hero) const {
    const Heading heading = headingTo(hero);
    if (heading.distance() > KOZOUA_ATARI_RADIUS) return false;
    const int ahead = seatedSide_ == Side::Right ? heading.dx : -heading.dx;
    // Seated facing right, he catches a hero at dx 20, dy 15, but not at dx 15, dy 20.
    return !seated_ || ahead >= std::abs(heading.dy);
}

Point Monk::stepToward(Point hero) const {
    const Heading heading = headingTo(hero);
    // For dx 30, dy 40 the distance is 50 and the share 0.1, a step of 3 and 4.
    const double share = KOZOUA_MOVE_SPEED / heading.distance();
    return {figure.x() + heading.dx * share, figure.y() + heading.dy * share};
}

bool Monk::takeSeat() {
    if (seated_ || !mark.visible || !mark.hitTestShape(figure.localToGlobal({}))) return false;
    seated_ = true;
    figure.moveTo(mark.x(), mark.y() + 1);
    figure.gotoAndStop(seatedSide_ == Side::Right ? "FRAME_RIGHT" : "FRAME_LEFT");
    mark.gotoAndStop(2);
    return true;
}

void Monk::gloatOver(Point hero) {
    if (seated_ || !notices(hero)) return;
    figure.gotoAndStop(hero.x < figure.x() ? "left" : "right");
    figure.child("_in").gotoAndStop("gloating");
}

}  // namespace fizzwick
