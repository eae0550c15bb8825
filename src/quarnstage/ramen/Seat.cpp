#include "quarnstage/ramen/Seat.h"

#include <memory>
#include <utility>

namespace fizzwick {

namespace {

// Whoever the place held is set aside out of sight, beside the carrier, so that he can still leave when his
// time comes: the hero may take a stool that a guest has not left yet.
void carry(Clip& carrier, Clip& figure) {
    Clip& holder = carrier.child("_in");
    while (holder.numChildren() > 0) {
        std::shared_ptr<DisplayObject> displaced = holder.removeChild(holder.childAt(0));
        displaced->hide();
        carrier.parent()->addChild(std::move(displaced));
    }
    holder.addChild(figure);
    figure.moveTo(0, 0);
    figure.show();
    carrier.show();
}

}  // namespace

Seat::Seat(const Clip& stage, int number)
    : come(stage.child("guest" + std::to_string(number) + "_come")),
      seated(stage.child("guest" + std::to_string(number) + "_sit")),
      back(stage.child("guest" + std::to_string(number) + "_back")),
      donburi(stage.child("donburi" + std::to_string(number))) {
    for (Clip* part : {&come, &seated, &back, &donburi}) part->hide();
}

void Seat::walkIn(Clip& figure) {
    carry(come, figure);
    come.gotoAndPlay(2);
}

void Seat::sit(Clip& figure) {
    come.hide();
    carry(seated, figure);
}

void Seat::walkOut(Clip& figure) {
    carry(back, figure);
    if (seated.child("_in").numChildren() == 0) seated.hide();
    back.gotoAndPlay(2);
}

void Seat::halt() {
    come.stop();
    back.stop();
}

}  // namespace fizzwick
