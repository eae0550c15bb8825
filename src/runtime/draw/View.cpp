/*
 * Works out which part of the stage a screen can show, and the scale and whole-pixel shift that
 * place such an area in a window.
 */
#include "runtime/draw/View.h"

#include <cmath>

namespace fizzwick {

Rect View::visibleArea(int screenWidth, int screenHeight) {
    // The smaller ratio keeps the whole stage in view, and the other side gains room: 640 by 1136
    // gives scale 1 and an area from y -88 to 1048, within PAINTED.
    const double scale = std::min(screenWidth / STAGE.width, screenHeight / STAGE.height);
    const double width = screenWidth / scale;
    const double height = screenHeight / scale;
    return Rect{(STAGE.width - width) / 2, (STAGE.height - height) / 2, width, height}.intersected(PAINTED);
}

View View::fit(const Rect& area, int windowWidth, int windowHeight) {
    const double scale = std::min(windowWidth / area.width, windowHeight / area.height);
    // The stage's origin falls on a whole pixel, so that backdrops are copied rather than filtered.
    const Matrix toWindow{scale,
                          0,
                          0,
                          scale,
                          std::round(windowWidth / 2.0 - area.center().x * scale),
                          std::round(windowHeight / 2.0 - area.center().y * scale)};
    return {windowWidth, windowHeight, area, toWindow};
}

}  // namespace fizzwick
