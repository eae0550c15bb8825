#include <gtest/gtest.h>

#include <algorithm>

#include "SteppedPlay.h"
#include "framework/Main.h"
#include "framework/sound/SoundMaster.h"
#include "game/GameScene.h"
#include "walk/Player.h"

namespace fizzwick {
namespace {

// A hero who is still unsheltered at the very end is soaked regardless, so the outcome alone proves nothing.
TEST(Rain, ReachesAnUnshelteredHeroBeforeTheSunComesOut) {
    constexpr int SUNSHINE_FRAME = 512;
    const std::vector<std::string> plays{
        "stage 0\nexpect gameover 0",
        "stage 1\nexpect gameover",
        "stage 1\ntap item:KASA_RED\ndrag KASA_RED sh\nexpect gameover 0",
        "stage 1\ntap item:KASA_YELLOW_S\ndrag KASA_YELLOW_S sh\nexpect gameover 1",
    };
    for (int seed = 1; seed <= 5; ++seed) {
        for (const std::string& steps : plays) {
            const std::string text = "== rain\nseed " + std::to_string(seed) + "\n" + steps;
            const walk::Play play = walk::parsePlays(text, "test").at(0);
            walk::Player player{play, {}};
            player.run(play.steps);
            EXPECT_LT(walk::Game::play().stage().currentFrame(), SUNSHINE_FRAME) << text;
        }
    }
}

using RainSound = SteppedPlay;

// The game scene ends every effect while the game is away; the rain that goes on falling must still be heard.
TEST_F(RainSound, SoundsAgainAfterASuspendWhereNoOtherEffectDoes) {
    const SilentAudio& audio = player.game().rig.audio;
    run("stage 0\nwait 200");
    ASSERT_TRUE(audio.isPlaying("RainSound"));
    walk::Game::main().soundMaster->playSE(SoundMaster::SE_Camera);

    runtime().deactivate();
    runtime().activate();
    run("wait 1");
    EXPECT_TRUE(audio.isPlaying("RainSound"));
    EXPECT_FALSE(audio.isPlaying("CameraSound"));
}

}  // namespace
}  // namespace fizzwick
