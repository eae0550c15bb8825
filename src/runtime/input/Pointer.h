#pragma once

#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/input/PointerEvent.h"

namespace fizzwick {

/// The player's one finger: turns what the host reports, in stage coordinates, into events on the display
/// tree.
class Pointer final {
public:
    void press(Point position);
    void move(Point position);
    void release(Point position);
    /// The pointer has left the screen: everything under it gets a roll-out.
    void leave();
    /// The touch was taken away before it ended, as when the game goes to the background: a roll-out too,
    /// but marked, since the player did not let go.
    void cancel();

    Point position() const { return position_; }
    bool isDown() const { return down_; }

    /// What a touch there would reach; the stage itself if nothing else takes it.
    static DisplayObject& targetAt(Point position);

private:
    void deliver(PointerType type, Point position);
    void rollTo(const std::vector<Watched<DisplayObject>>& chain, bool cancelled = false);

    Point position_;
    bool down_ = false;
    std::vector<Watched<DisplayObject>> over_;  ///< The last target and its ancestors, innermost first.
};

}  // namespace fizzwick
