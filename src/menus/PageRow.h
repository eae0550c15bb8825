#pragma once

#include <vector>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class DisplayObject;

/// Pages side by side, a screen apart, of which one is current. A turn slides the row for some moving ticks
/// and then settles it on one more. The current page and its neighbours are `foreseen`, so that the bitmaps
/// of a page are made ahead while it is hidden and a turn does not stall on them.
class PageRow final {
public:
    enum Direction { PREV = -1, NEXT = 1 };

    PageRow(Point rest, int spacing, int movingTicks);

    /// Puts a page, hidden, at the end of the row.
    void append(DisplayObject& page);

    int index() const { return index_; }
    /// Makes a page current without moving anything.
    void setIndex(int index);
    DisplayObject& current() const { return *pageAt(index_); }
    Point rest() const { return rest_; }
    bool has(Direction direction) const { return pageAt(index_ + direction) != nullptr; }

    /// The neighbour becomes current at once, and begins to slide in.
    void turn(Direction direction);
    bool moving() const { return moveCnt_ < movingTicks_; }
    /// One tick; true on the tick that settles a turn.
    bool step();

private:
    DisplayObject* pageAt(int index) const;
    void foresee();
    void move();
    void settle();

    Point rest_;
    int spacing_;
    int movingTicks_;
    std::vector<DisplayObject*> pages_;
    int index_ = 0;
    int moveCnt_ = movingTicks_ + 1;  ///< Past the settling tick while at rest.
    Direction direction_ = NEXT;
};

}  // namespace fizzwick
