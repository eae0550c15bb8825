#pragma once

#include "runtime/display/Bitmap.h"
#include "stage30teki/ScoreEffect.h"

namespace fizzwick {

/// A spark struck off a grazed credit. It sinks and trails behind the hero.
class KiraEffect final : public ScoreEffect {
public:
    explicit KiraEffect(PicturePtr spark);

    /// It drifts toward the sign of `dx`.
    void _set(int dx);

private:
    void move(int tick) override;

    Bitmap& bitmap;
    int shSpeedX = 0;
};

}  // namespace fizzwick
