#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/draw/Image.h"

namespace fizzwick {

/// Pictures of faded and masked groups whose content stays the same from frame to frame. A pop-up that fades
/// out then costs one blend a frame instead of painting all that it holds. Also what is kept of the bodies
/// painted whole.
class Layers final {
public:
    struct Layer {
        Image image;
        Point corner;  ///< Of the image, in pixels.

        Rect area() const {
            return {corner.x, corner.y, static_cast<double>(image.width()),
                    static_cast<double>(image.height())};
        }
    };

    /// What is kept of a body painted whole: its members' looks, each with those before it, as last painted,
    /// and a picture of the first `held` of them.
    struct Body {
        std::vector<std::uint64_t> looks;
        std::size_t held = 0;
        std::optional<Layer> base;
    };

    /// The picture of a group of that content, if one was kept.
    const Layer* find(std::uint64_t content);
    /// Whether a picture is worth making: the same content was asked for in the frame before, or the whole
    /// of every group is being painted anyway.
    bool worthKeeping(std::uint64_t content);
    const Layer& keep(std::uint64_t content, Layer layer);
    /// A clear image of that size for a new picture: the memory of a kept one that this frame has not asked
    /// for, if there is one, else new.
    Image reuse(int width, int height);
    /// That of the body `id`, empty the first time.
    Body& body(std::uintptr_t id);

    /// `whole` says that this frame repaints everything.
    void beginFrame(bool whole) { whole_ = whole; }
    /// Lets go of the pictures that this frame did not ask for.
    void endFrame();

private:
    std::unordered_map<std::uint64_t, Layer> kept_;
    std::unordered_map<std::uintptr_t, Body> bodies_;
    std::unordered_set<std::uintptr_t> bodiesAsked_;
    std::unordered_set<std::uint64_t> asked_;
    std::unordered_set<std::uint64_t> askedBefore_;
    bool whole_ = false;
};

}  // namespace fizzwick
