/*
 * Flattens a placed credit into one picture, then shows, moves and hides it on request, and
 * registers the six variants by class name.
 */
#include "stage30teki/Teki.h"

#include <cmath>

#include "framework/util/MyFuncs.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"

namespace fizzwick {

void Teki::onPlaced() {
    hide();
    stdPos = {std::trunc(x()), std::trunc(y())};
    // The plate must be measured and the picture taken while the children are still there, as both
    // read them.
    plate_ = childAt(0).bounds(*this);
    const PicturePtr snapshot =
        MyFuncs::movieClipToBitmapData(*this, plate_.x, plate_.y, plate_.width, plate_.height, 1, true);
    removeAllChildren();
    // Put back at the plate's own offset, so the picture stays where box() reports it.
    add<Bitmap>(snapshot).moveTo(plate_.x, plate_.y);
}

void Teki::_set(std::optional<Point> at) {
    moveTo(at.value_or(stdPos));
    active_ = true;
    show();
}

void Teki::shift(double dx) {
    stdPos.x += dx;
    moveBy(dx, 0);
}

void Teki::_del() {
    active_ = false;
    hide();
}

void Teki::play_loop() {
    if (active_) ++cnt;
    if (cnt > 1) moveBy(0, step_);
}

void installTekiClasses() {
    Registry<Clip>& classes = runtime().classes;
    classes.add<TekiLogo1>("TekiLogo1");
    classes.add<TekiLogo2>("TekiLogo2");
    classes.add<TekiLogo3>("TekiLogo3");
    classes.add<TekiLogo4>("TekiLogo4");
    classes.add<TekiLogo5>("TekiLogo5");
    classes.add<TekiLogo6>("TekiLogo6");
}

}  // namespace fizzwick
