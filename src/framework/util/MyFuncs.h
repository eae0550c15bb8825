#pragma once

#include <string>
#include <string_view>

#include "runtime/display/Container.h"
#include "runtime/draw/Picture.h"

/// Text replacement, and small services on display objects.
namespace fizzwick::MyFuncs {

std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement);

/// Whether a point of the parent's coordinates lies in the clip's box, edges included. The box ignores the
/// clip's own scale and rotation, and everything is cut to whole numbers.
bool hitTestMCPoint(const DisplayObject& clip, double x, double y);
/// Whether a `Bitmap` child, laid unscaled at the corner of the container's bounds, covers a point of
/// `space`. Transparent pixels count. False if either object is missing.
bool hitTestPointAlpha(const Container* container, Point point, const DisplayObject* space);

/// A picture of that region of the clip as it shows now, on black unless `transparent`.
PicturePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width, double height,
                                 double scale, bool transparent = false);
/// From -1 (black) through 0 (as drawn) to 1 (white). Gives back `transform`.
ColorTransform& setLightness(ColorTransform& transform, double brightness);
/// Stops every clip below the container, but not the container.
void childStop(const Container& container);

}  // namespace fizzwick::MyFuncs
