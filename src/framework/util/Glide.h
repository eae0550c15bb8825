#pragma once

#include "runtime/core/Geometry.h"

namespace fizzwick {

class DisplayObject;

/// Eases something to its resting point, fast at first, and remembers that it has landed.
class Glide final {
public:
    /// The resting point is cut to whole pixels.
    explicit Glide(Point rest);

    /// One tick. Once it has landed the object is left alone.
    void step(DisplayObject& object);
    bool landed() const { return landed_; }

private:
    Point rest_;
    bool landed_ = false;
};

}  // namespace fizzwick
