/*
 * Makes a spark of random size that moves down one pixel a tick, jitters sideways, leans the way
 * `dx` points and fades from tick 12 on.
 */
#include "stage30teki/KiraEffect.h"

#include "framework/util/MyUtil.h"

namespace fizzwick {

namespace {

constexpr int MOVE_CNT_MAX = 24;
constexpr int ALPHA_DECLIMENT_CNT = MOVE_CNT_MAX / 2;

}  // namespace

KiraEffect::KiraEffect(PicturePtr spark) : ScoreEffect(MOVE_CNT_MAX), bitmap(add<Bitmap>(std::move(spark))) {}

void KiraEffect::_set(int dx) {
    bitmap.setScale(MyUtil::xGetRandom(5, 10) / 15.0);
    // Centres the spark on the effect's own position. The size is read after scaling, since each
    // start picks a new scale.
    bitmap.moveTo(-bitmap.width() / 2, -bitmap.height() / 2);
    shSpeedX = dx;
    begin();
}

void KiraEffect::move(int tick) {
    int drift = 0;
    if (shSpeedX > 0) drift = MyUtil::xGetRandom(0, 3);
    if (shSpeedX < 0) drift = MyUtil::xGetRandom(-3, 0);
    moveBy(drift + MyUtil::xGetRandom(-1, 1), 1);
    if (tick >= ALPHA_DECLIMENT_CNT) fade(MOVE_CNT_MAX - ALPHA_DECLIMENT_CNT);
}

}  // namespace fizzwick
