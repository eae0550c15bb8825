#include <gmock/gmock.h>

#include "host/TickPace.h"

namespace fizzwick {
namespace {

// At 25 ticks a second, one every 40 ms.
TEST(TickPace, MakesUpSmallDelaysAndStartsAgainAfterAStall) {
    struct Step {
        double nowMs;
        bool due;
        double nextMs;
    };
    TickPace pace;
    for (const Step& step : {Step{0, true, 40},
                             {39, false, 40},
                             {45, true, 80},  // late, but the one after keeps to the beat
                             {80, true, 120},
                             {119, false, 120},
                             {160, true, 160},  // a whole period late: caught up by one more tick
                             {160, true, 200},
                             {400, true, 440},  // after a stall it goes on from now, not racing
                             {430, false, 440},
                             {441, true, 480}}) {
        EXPECT_EQ(pace.take(step.nowMs, 25), step.due) << step.nowMs;
        EXPECT_DOUBLE_EQ(pace.nextMs(), step.nextMs) << step.nowMs;
    }
}

}  // namespace
}  // namespace fizzwick
