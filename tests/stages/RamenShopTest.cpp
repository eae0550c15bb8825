#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

class RamenShopTest : public SteppedPlay {};

// The guests' pictures cover their stools; were one left bare, the hero could take a stool before its guest
// has gone, and the guest must still get up and leave on time without taking the hero with him.
TEST_F(RamenShopTest, AGuestWhoseStoolTheHeroTakesStillLeavesOnTime) {
    run("stage 19\nwait 80");
    clip("guest2_sit._in.guestB").hide();  // Bares the middle stool.
    run("tap chair2\nawait guest2_sit._in.sh FRAME_SIT");
    EXPECT_FALSE(clip("guestB").isShown());

    run("await guest2_back 2\nwait 1");
    Clip& guest = clip("guest2_back._in.guestB");
    EXPECT_TRUE(guest.isShown());
    EXPECT_EQ(guest.currentLabel(), "FRAME_BACK");
    EXPECT_TRUE(clip("guest2_sit._in.sh").isShown());
}

}  // namespace
}  // namespace fizzwick
