/*
 * Plays the kitchen stage up to the brother's frightened shouting, then checks what silences him:
 * the centaur turning to his mate, or his own door shutting.
 */
#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

class KitchenTest : public SteppedPlay {
protected:
    // The centaur has his gifts, his mate waits behind the curtain, and the brother shouts from the sink.
    void SetUp() override {
        run("stage 8\ntap reizouko_mc.door1\ntap reizouko_mc.ichigo_mc\ntap calendar1\ntap calendar2\n"
            "tap hana_mc1\ntap hana_mc2\ntap hana_mc3\ndrag FLOWERCROWN kenta_mc\ndrag NOICHIGO kenta_mc\n"
            "await curtain_mc.kage 12\ntap curtain_mc\ntap sink_mc.chu_right_door\n"
            "await fkds_mc.says FRAME_AFRAID");
    }
    // Frame 1 is his silence; any later frame counts as speech.
    static bool brotherSpeaks() { return clip("fkds_mc").currentFrame() > 1; }
};

TEST_F(KitchenTest, TheBrothersFearEndsWhenTheCentaurTurnsToHisMate) {
    run("tap windows_mc\nawait kenta_mc FRAME_KIZUKU");
    EXPECT_FALSE(brotherSpeaks());
    // SetUp left the door open, so the first tap shuts it and the second opens it again.
    run("tap sink_mc.chu_right_door\ntap sink_mc.chu_right_door\nwait 2");
    ASSERT_TRUE(brotherSpeaks());
    EXPECT_EQ(clip("fkds_mc.says").currentLabel(), "FRAME_EAGER");
}

TEST_F(KitchenTest, TheBrotherFallsSilentWhenHisDoorShuts) {
    run("tap sink_mc.chu_right_door");
    EXPECT_FALSE(brotherSpeaks());
}

}  // namespace
}  // namespace fizzwick
