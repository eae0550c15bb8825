/*
 * Shows a bonus as a number that grows from half to full size and fades from tick 31 on.
 */
#include "stage30teki/BonusEffect.h"

#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr int MOVE_CNT_MAX = 60;
constexpr int ALPHA_DECLIMENT_CNT = MOVE_CNT_MAX / 2;
constexpr double SCALE_MIN = 0.5;
constexpr double SCALE_MAX = 1;
constexpr int SCALE_INCLIMENT_CNT = 4;
// This is 0.5 / 4 = 0.125 a tick: tick 2 shows 0.75, and tick 4 reaches full size, where
// `std::min` holds it.
constexpr double SCALE_INCLIMENT_TANNI = (SCALE_MAX - SCALE_MIN) / SCALE_INCLIMENT_CNT;

}  // namespace

BonusEffect::BonusEffect() : ScoreEffect(MOVE_CNT_MAX) {
    load("BonusEffect");
}

void BonusEffect::_set(int points) {
    // Returning before `begin` leaves the effect unstarted.
    if (points < 0) return;
    textField("_text").setText("+" + std::to_string(points));
    setScale(SCALE_MIN);
    begin();
}

void BonusEffect::move(int tick) {
    setScale(std::min(SCALE_MAX, SCALE_MIN + tick * SCALE_INCLIMENT_TANNI));
    if (tick > ALPHA_DECLIMENT_CNT) fade(MOVE_CNT_MAX - ALPHA_DECLIMENT_CNT);
}

}  // namespace fizzwick
