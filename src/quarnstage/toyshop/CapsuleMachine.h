#pragma once

#include "runtime/core/Geometry.h"

namespace fizzwick {

class Clip;

/// One of the toy shop's machines. Each shake works its gold capsule further down the tank.
class CapsuleMachine final {
public:
    explicit CapsuleMachine(Clip& machine);

    Clip& clip() const { return clip_; }
    Point home() const { return home_; }
    bool goldIsNext() const { return yurashiCnt >= YURASHI_CNT_MAX; }

    // A shake: counted at once, a `jiggle` for each of its ticks, then `settle`.
    void countShake() { ++yurashiCnt; }
    void jiggle();
    void settle();

    // A play.
    void turnCrank();
    void dropCapsule(int prizeNo);
    void takeCapsule();

private:
    static constexpr int YURASHI_CNT_MAX = 3;

    Clip& clip_;
    Clip& goldman_mc;
    Clip& kapuseru_mc;
    const Point home_;
    int yurashiCnt = 0;
};

}  // namespace fizzwick
