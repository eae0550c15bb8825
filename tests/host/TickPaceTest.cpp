#include <gmock/gmock.h>

#include "host/TickPace.h"

namespace fizzwick {
namespace {

// At 25 ticks a second, one every 40 ms.
TEST(TickPace, MakesUpDelaysAndStartsAgainAfterAStall) {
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
                             // a paint of 200 ms: the five ticks it held up come at once, and the one due
                             {400, true, 240},
                             {400, true, 280},
                             {400, true, 320},
                             {400, true, 360},
                             {400, true, 400},
                             {400, true, 440},
                             {400, false, 440},
                             {700, true, 740},  // after a stall it goes on from now, not racing
                             {730, false, 740},
                             {741, true, 780}}) {
        EXPECT_EQ(pace.take(step.nowMs, 25), step.due) << step.nowMs;
        EXPECT_DOUBLE_EQ(pace.nextMs(), step.nextMs) << step.nowMs;
    }
}

}  // namespace
}  // namespace fizzwick
