/*
 * Flattens the stage and, if visible, the white fade into one 640 by 860 picture.
 */
#include "game/scene/Snapshot.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace fizzwick {

namespace {

constexpr double CAPTURE_WIDTH = 640;
constexpr double CAPTURE_HEIGHT = 860;
constexpr Color WHITE = 0xFFFFFF;

}  // namespace

PicturePtr snapshotOf(const DisplayObject& stage, const DisplayObject& whiteFade) {
    constexpr Rect FRAME{0, 0, CAPTURE_WIDTH, CAPTURE_HEIGHT};
    Container layers;
    // Starting at -stage.x() follows the pan: a stage at x -640 is captured from 640 to 1280.
    layers.add<Bitmap>(Picture::capture(stage, {-stage.x(), 0, CAPTURE_WIDTH, CAPTURE_HEIGHT}));
    if (whiteFade.visible) layers.add<Bitmap>(Picture::capture(whiteFade, FRAME));
    return Picture::capture(layers, FRAME, 1, WHITE);
}

}  // namespace fizzwick
