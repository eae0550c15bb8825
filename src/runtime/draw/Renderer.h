#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/draw/Image.h"
#include "runtime/draw/View.h"

namespace fizzwick {

class DisplayObject;
class Region;
struct DrawNode;
struct LargeChange;
struct Stamps;

/// Keeps a frame buffer up to date with a display tree, repainting only what has changed.
class Renderer final {
public:
    /// What the game allows itself: a fifth of a tick at the usual rate.
    static constexpr double GAME_RASTER_BUDGET_MS = 8;

    explicit Renderer(const View& view);
    /// Paints into `frame`, which is the view's size, instead of a frame buffer of its own.
    Renderer(const View& view, Image frame);
    ~Renderer();

    const View& view() const { return view_; }
    /// From now on paints into `frame`, which is the view's size, and paints it whole.
    void setView(const View& view, Image frame);

    /// What a frame did to the pixels.
    struct Drawn {
        std::vector<Rect> repainted;
        /// The picture, when the last frame was first moved within it, as for a pan.
        std::optional<Rect> moved;

        /// What differs from the last frame, which a window must show anew: none if nothing changed.
        std::vector<Rect> changed() const { return moved ? std::vector{*moved} : repainted; }
    };
    Drawn draw(const DisplayObject& root);
    /// Makes the next `draw` repaint everything, from the cached bitmaps and pictures of groups.
    void invalidate();
    /// Art whose new bitmap would take a frame's rasterising past this, and that has a bitmap at another
    /// size, is painted from that one for a few frames and then properly. A game keeps its pace so when a
    /// puppet grows; a test that compares pictures frame by frame wants no limit, which is the default.
    /// With a limit, a frame drawn quickly also makes ahead the bitmaps of hidden `foreseen` objects.
    void setRasterBudget(double ms) { rasterBudgetMs_ = ms; }
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// What tells how long a frame has taken so far, to know whether it has time to spare.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    const Image& frame() const { return frame_; }
    /// What the cached bitmaps take. It is bounded by a few frame buffers' worth.
    std::size_t cachedBytes() const;

private:
    struct State;

    std::size_t paintedBytes() const;
    Drawn paint(const std::vector<DrawNode>& list);
    bool makeAhead(const DisplayObject& root, const std::vector<DrawNode>& shown,
                   std::chrono::steady_clock::time_point begun);
    Rect stageArea() const;
    /// `moved`: the last frame has been moved within the picture.
    Region damageSince(const Stamps& stamps, const Rect& picture, bool fresh, LargeChange& large,
                       bool& moved);
    std::size_t holdBeneath(const std::vector<DrawNode>& list, const Region& damage, const Rect& picture,
                            bool fresh, const LargeChange& large);

    View view_;
    Image frame_;
    double rasterBudgetMs_ = std::numeric_limits<double>::infinity();
    Clock clock_ = std::chrono::steady_clock::now;
    std::unique_ptr<State> state_;
};

}  // namespace fizzwick
