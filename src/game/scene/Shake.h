#pragma once

#include <array>
#include <cstddef>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

/// Rattles an object up and down. A later shake takes up the pattern where the last one left it.
class Shake final {
public:
    explicit Shake(DisplayObject& shaken) : shaken_(shaken) {}

    void start() { vibFlg = true; }
    void end() {
        vibFlg = false;
        shaken_.setY(0);
    }
    void step() {
        if (!vibFlg) return;
        shaken_.setY(OFFSETS.at(vibCnt));
        vibCnt = (vibCnt + 1) % OFFSETS.size();
    }

private:
    static constexpr std::array OFFSETS{3, 3, -2};

    DisplayObject& shaken_;
    bool vibFlg = false;
    std::size_t vibCnt = 0;
};

}  // namespace fizzwick
