#pragma once

#include <algorithm>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// A short flourish that marks a graze or a score. It is made once, hidden, and used again and again.
class ScoreEffect : public Clip {
public:
    bool _isActive() const { return visible; }
    void _del() { hide(); }
    void play_loop() {
        if (!_isActive()) return;
        if (moveCnt == moveCntMax_) {
            _del();
        } else {
            move(++moveCnt);
        }
    }

protected:
    explicit ScoreEffect(int moveCntMax) : moveCntMax_(moveCntMax) {
        setTouchable(false);
        hide();
    }

    void begin() {
        moveCnt = 0;
        alpha = 1;
        show();
    }
    /// One tick's share of a fade that takes `ticks`.
    void fade(int ticks) { alpha = std::max(0.0, alpha - 1.0 / ticks); }
    /// `tick` counts from 1.
    virtual void move(int tick) = 0;

private:
    const int moveCntMax_;
    int moveCnt = 0;
};

}  // namespace fizzwick
