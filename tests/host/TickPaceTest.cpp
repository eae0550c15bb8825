#include <gmock/gmock.h>

#include "host/TickPace.h"

namespace fizzwick {
namespace {

// At 25 ticks a second, one every 40 ms. Each step takes every tick that is due, as the host does.
TEST(TickPace, MakesUpWhatAPaintHeldUpButNotAStallOrARest) {
    struct Step {
        double nowMs;
        int ticks;
        double nextMs;
        bool restedBefore = false;
    };
    TickPace pace;
    for (const Step& step :
         {Step{1000, 1, 1040},  // the first starts now
          {1039, 0, 1040},
          {1045, 1, 1080},        // late, but the one after keeps to the beat
          {1120, 2, 1160},        // a whole period late: caught up by one more tick
          {1360, 6, 1400},        // a paint of 200 ms: the five ticks it held up, and the one due
          {2000, 13, 2020},       // a stall: only its last half second is made up
          {2100, 1, 2140, true},  // after a rest, from now
          {2141, 1, 2180}}) {
        if (step.restedBefore) pace.rest();
        int ticks = 0;
        while (pace.take(step.nowMs, 25)) ++ticks;
        EXPECT_EQ(ticks, step.ticks) << step.nowMs;
        EXPECT_DOUBLE_EQ(pace.nextMs(), step.nextMs) << step.nowMs;
        EXPECT_FALSE(pace.due(step.nowMs)) << step.nowMs;
    }
}

}  // namespace
}  // namespace fizzwick
