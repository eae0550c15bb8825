/*
 * Restarts one reusable ring in _set and animates it by ticks; visibility doubles as the active
 * flag, so hiding the ring ends the effect.
 */
#include "game/scene/TapEffect.h"

#include <algorithm>

namespace fizzwick {

namespace {

constexpr int CNT_MAX = 24;
constexpr int FADE_TICKS = CNT_MAX / 2;
constexpr double SCALE_MIN = 0.2;
constexpr double SCALE_MAX = 0.7;
constexpr double SCALE_TSUIKA = (SCALE_MAX - SCALE_MIN) / CNT_MAX;
constexpr double ALPHA_MAX = 1;
constexpr double ALPHA_MIN = 0;

}  // namespace

TapEffect::TapEffect() : Clip("TapEffect") {
    setTouchable(false);
    hide();
}

void TapEffect::_set() {
    cnt = 0;
    setScale(SCALE_MIN);
    alpha = ALPHA_MAX;
    show();
}

void TapEffect::_del() {
    cnt = 0;
    hide();
}

void TapEffect::play_loop() {
    if (!_isActive()) return;
    if (cnt == CNT_MAX) {
        _del();
        return;
    }
    ++cnt;
    // After 12 ticks the scale is 0.2 + 12 * 0.5 / 24 = 0.45.
    setScale(SCALE_MIN + cnt * SCALE_TSUIKA);
    // Ticks 12 to 24 make 13 steps of 1/12, one more than the fade needs, so the clamp keeps alpha
    // from going below 0.
    if (cnt >= CNT_MAX - FADE_TICKS) alpha = std::max(ALPHA_MIN, alpha - ALPHA_MAX / FADE_TICKS);
}

}  // namespace fizzwick
