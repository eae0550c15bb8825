#include "quarnstage/ramen/Seat.h"

namespace fizzwick {

namespace {

void carry(Clip& carrier, Clip& figure) {
    Clip& holder = carrier.child("_in");
    holder.removeAllChildren();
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
    seated.hide();
    carry(back, figure);
    back.gotoAndPlay(2);
}

void Seat::halt() {
    come.stop();
    back.stop();
}

}  // namespace fizzwick
