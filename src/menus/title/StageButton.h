#pragma once

#include <optional>
#include <string>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class Clip;
class Main;

/// The look of one stage's button on a select page: its icon and labels, lock, stamp and flip.
class StageButton final {
public:
    /// `stageNo` is a select number. The button starts locked.
    StageButton(Clip& button, int stageNo, const Main& main);

    Clip& clip() const { return button_; }
    int stageNo() const { return stageNo_; }

    void unlock();
    /// Also puts it back to its own size. A selected button shows its frame and name, over its neighbours.
    void setSelected(bool selected);
    void showStamp();
    void playStamp();

    void startFlip();
    bool isFlipping() const { return flipCnt_.has_value(); }
    /// One tick; true on the one that ends the flip and unlocks the button.
    bool stepFlip();
    /// Near the upper right corner, in the coordinates of `scene`.
    Point sparklePoint(const Clip& scene) const;

private:
    void writeName(const std::string& name);

    Clip& button_;
    int stageNo_;
    std::optional<int> flipCnt_;
};

}  // namespace fizzwick
