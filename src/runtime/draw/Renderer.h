#pragma once

#include <memory>
#include <vector>

#include "runtime/draw/Image.h"
#include "runtime/draw/View.h"

namespace fizzwick {

class DisplayObject;

/// Keeps a frame buffer up to date with a display tree, repainting only what has changed.
class Renderer final {
public:
    explicit Renderer(const View& view);
    ~Renderer();

    const View& view() const { return view_; }
    void setView(const View& view);

    /// Answers the rectangles of pixels that were repainted: none if nothing changed.
    std::vector<Rect> draw(const DisplayObject& root);
    /// Makes the next `draw` repaint everything.
    void invalidate();

    const Image& frame() const { return frame_; }
    /// What the cached bitmaps take. It is bounded by a few frame buffers' worth.
    std::size_t cachedBytes() const;

private:
    struct State;

    View view_;
    Image frame_;
    std::unique_ptr<State> state_;
};

}  // namespace fizzwick
