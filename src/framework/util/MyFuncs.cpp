/*
 * Replaces text and answers small questions about display objects. The functions keep no state
 * between calls, and the two hit tests differ in their edges: hitTestMCPoint counts all four,
 * hitTestPointAlpha leaves out the right and bottom ones.
 */
#include "framework/util/MyFuncs.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace fizzwick::MyFuncs {

std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string replaced;
    // The search goes on behind each match and never looks at what was put in, so replacing "&" by
    // "&amp;" comes to an end. An empty `find` would match everywhere without moving on, so it
    // leaves the text as it is.
    for (auto at = text.find(find); !find.empty() && at != std::string_view::npos; at = text.find(find)) {
        replaced.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + find.size());
    }
    return replaced.append(text);
}

bool hitTestMCPoint(const DisplayObject& clip, double x, double y) {
    // Compared edge by edge, so that a box cut down to a line or a point still has its edges.
    const Rect own = clip.bounds();
    // Cutting goes toward zero, so -0.5 and 0.5 both become 0 and count as the same place.
    const double px = std::trunc(x);
    const double py = std::trunc(y);
    return std::trunc(clip.x() + own.left()) <= px && px <= std::trunc(clip.x() + own.right()) &&
           std::trunc(clip.y() + own.top()) <= py && py <= std::trunc(clip.y() + own.bottom());
}

bool hitTestPointAlpha(const Container* container, Point point, const DisplayObject* space) {
    if (container == nullptr || space == nullptr) return false;
    // The bounds are taken in the coordinates of `space`, so `point` must be given in them too.
    const Rect bounds = container->bounds(*space);
    return std::ranges::any_of(container->children(), [&](const auto& child) {
        const auto* bitmap = dynamic_cast<const Bitmap*>(child.get());
        if (bitmap == nullptr || !bitmap->picture) return false;
        // A picture w pixels wide covers x to x + w, that last edge not included.
        const double right = bounds.x + bitmap->picture->width();
        const double bottom = bounds.y + bitmap->picture->height();
        return bounds.x <= point.x && point.x < right && bounds.y <= point.y && point.y < bottom;
    });
}

PicturePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width, double height,
                                 double scale, bool transparent) {
    constexpr Color BLACK = 0x000000;
    // An empty optional asks for no background colour.
    return Picture::capture(clip, {x, y, width, height}, scale,
                            transparent ? std::nullopt : std::optional(BLACK));
}

ColorTransform& setLightness(ColorTransform& transform, double brightness) {
    // Assigns the whole transform, so whatever it held before is replaced and not combined.
    return transform = ColorTransform::brightness(brightness);
}

void childStop(const Container& container) {
    for (Clip* clip : container.clipsBelow()) clip->stop();
}

}  // namespace fizzwick::MyFuncs
