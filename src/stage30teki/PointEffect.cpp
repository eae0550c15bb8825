/*
 * Flies one of a set of pictures upwards: _set() picks and centres it, then the base class calls
 * move() each tick until it hides the effect.
 */
#include "stage30teki/PointEffect.h"

namespace fizzwick {

namespace {

constexpr int MOVE_CNT_MAX = 60;
constexpr int ALPHA_DECLIMENT_CNT = 30;
constexpr int SPEED_DECLIMENT_CNT = 30;
constexpr int SPEED_DECLIMENT_CNT2 = 40;

// Over ticks 1 to 60 this adds up to 29 * 8 + 10 * 2 + 21 * 1 = 273 pixels.
int riseAt(int tick) {
    if (tick < SPEED_DECLIMENT_CNT) return 8;
    return tick < SPEED_DECLIMENT_CNT2 ? 2 : 1;
}

}  // namespace

PointEffect::PointEffect(std::vector<PicturePtr> images)
    : ScoreEffect(MOVE_CNT_MAX), bitmapDataArray(std::move(images)) {}

void PointEffect::_set(std::size_t image) {
    if (image >= bitmapDataArray.size()) return;
    bitmap.picture = bitmapDataArray[image];
    bitmap.moveTo(-bitmap.width() / 2, -bitmap.height() / 2);
    begin();
}

void PointEffect::move(int tick) {
    // Ticks 30 to 60 make 31 steps of 1/30, so it is invisible just before it is hidden.
    if (tick >= ALPHA_DECLIMENT_CNT) fade(MOVE_CNT_MAX - ALPHA_DECLIMENT_CNT);
    moveBy(0, -riseAt(tick));
}

}  // namespace fizzwick
