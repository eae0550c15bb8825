#pragma once

#include <vector>

#include "runtime/display/Bitmap.h"
#include "stage30teki/ScoreEffect.h"

namespace fizzwick {

/// The points for a credit that has gone by. They shoot up, slow down and fade.
class PointEffect final : public ScoreEffect {
public:
    explicit PointEffect(std::vector<PicturePtr> images);

    /// Nothing happens if there is no such image.
    void _set(std::size_t image);

private:
    void move(int tick) override;

    const std::vector<PicturePtr> bitmapDataArray;
    Bitmap& bitmap = add<Bitmap>();
};

}  // namespace fizzwick
