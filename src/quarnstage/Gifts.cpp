/*
 * Notes which gift has come and shows both on a figure; anything but NOICHIGO counts as the crown.
 */
#include "quarnstage/Gifts.h"

namespace fizzwick {

void Gifts::receive(const Drop& gift) {
    (gift.is("NOICHIGO") ? strawberries : crown) = true;
}

void Gifts::showOn(const Clip& figure) const {
    figure.child("ichigo_mc").visible = strawberries;
    figure.child("hanakan_mc").visible = crown;
}

}  // namespace fizzwick
