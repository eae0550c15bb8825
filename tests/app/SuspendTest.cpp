/*
 * Drives the runtime's deactivate, activate and exit calls and checks what the game does around
 * them: ticks, sound and device wakefulness stop and return, pending values reach the save, and
 * the interstitial shows on the right returns. Saving is proved by stopping the game and starting
 * another on the same rig, which can know only what was written. The ad tests work on flags of the
 * ad manager and of shori.
 */
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "framework/storage/MySqlLite.h"
#include "support/RunningGame.h"

namespace fizzwick {
namespace {

void suspendAndResume() {
    runtime().deactivate();
    runtime().activate();
}

// Suspends do not add up: after two of them a single resume restores the 24 ticks a second and
// both looping sounds.
TEST(Suspend, StopsTicksAndSoundUntilTheResumeHoweverOftenItIsAnnounced) {
    RunningGame game;
    game.main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    game.main.soundMaster->playSE(SoundMaster::SELOOP_Rain);
    runtime().deactivate();
    runtime().deactivate();
    EXPECT_EQ(runtime().tickRate(), 0);
    EXPECT_FALSE(game.rig.device.awake);
    EXPECT_EQ(game.rig.audio.playing().size(), 0U);

    runtime().activate();
    EXPECT_EQ(runtime().tickRate(), 24);
    EXPECT_TRUE(game.rig.device.awake);
    EXPECT_EQ(game.rig.audio.playing().size(), 2U);
}

TEST(Suspend, WritesWhatIsPendingAndSoDoesExit) {
    // No tick passes between setting the values and leaving, so the regular save cannot have
    // written them. Leaving itself must do it.
    for (const auto leave : {&Runtime::deactivate, &Runtime::exit}) {
        RunningGame game;
        game.main.stm->setHiscore(4200);
        game.main.soundNGFlg = game.main.soSaveFlg = true;
        std::invoke(leave, runtime());
        EXPECT_EQ(runtime().exitCode().has_value(), leave == &Runtime::exit);
        // From here game.main refers to a game that is gone, and only the rig is used.
        stopGame();

        const Main& next = startGameWithoutSplash();
        EXPECT_EQ(next.stm->hiscore(), 4200);
        // The time of leaving is stored in whole seconds, while the rig's clock counts
        // milliseconds.
        EXPECT_EQ(next.so->number("lastAppData"), game.rig.clock.unixMs() / 1000);
        EXPECT_TRUE(next.soundNGFlg);
        next.soundMaster->playSE(SoundMaster::SE_Click);
        EXPECT_EQ(game.rig.audio.playing().at(0).gain, 0);
    }
}

TEST(Suspend, SavingGoesOnWhenAnAdResumesBeforeTheSystemDoes) {
    RunningGame game;
    runtime().deactivate();
    // The ad's end resumes the game in the middle of the suspend, and the system's own resume
    // follows. Together they must not leave saving switched off.
    game.main.adManager->_videoEnd();
    runtime().activate();
    game.main.stm->setHiscore(77);
    game.main.soundNGFlg = game.main.soSaveFlg = true;
    // A requested sound switch is written with a delay: after 24 ticks the save still holds 0, and
    // the 25th tick is the one that counts.
    game.tick(24);
    EXPECT_EQ(game.main.so->number("soundNg"), 0);
    game.tick();
    stopGame();

    const Main& next = startGameWithoutSplash();
    EXPECT_EQ(next.stm->hiscore(), 77);
    EXPECT_TRUE(next.soundNGFlg);
}

TEST(Resume, ShowsTheInterstitialButNotAtLaunchNorAfterThePushPrompt) {
    // With a push token the platform shows its permission prompt, whose return is not the player's; without
    // one no prompt comes, and the first return is.
    for (const bool prompts : {true, false}) {
        HeadlessOptions options;
        options.settings.pushServer = "https://push.test";
        if (prompts) options.settings.pushToken = "token";
        RunningGame game(options);
        AdManager& ads = *game.main.adManager;
        ads.checkOKFlg = true;
        runtime().activate();
        // The first activation belongs to the launch and must not pass for a return.
        EXPECT_FALSE(ads._is_disp_interAdMC()) << "at launch";

        game.main.sceneController->push_display();
        game.tick(3);
        EXPECT_FALSE(ads._is_disp_interAdMC()) << "back from the prompt";
        // The second return with a prompt, the first without one. Both must show the ad.
        suspendAndResume();
        EXPECT_TRUE(ads._is_disp_interAdMC()) << (prompts ? "after the prompt" : "with no prompt");
    }
}

TEST(Resume, OnIosWaitsForTheVideoToEndAndThenRestoresTheDisplays) {
    const RunningGame game({.platform = Platform::Ios});
    MainShori& shori = game.main.shori;
    AdManager& ads = *game.main.adManager;
    ads.checkOKFlg = true;
    game.main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    ads.holdInterAdSwitches();
    shori.isPlayingVideo = true;
    // During a video the resume brings back the ticks but leaves the music silent, since it would
    // play over the video.
    suspendAndResume();
    EXPECT_EQ(runtime().tickRate(), 24);
    EXPECT_FALSE(game.rig.audio.isPlaying("Main1Sound"));

    shori.isPlayingVideo = false;
    shori.fukkiVideo = true;
    // With the video over and fukkiVideo set, this call makes up for what the resume held back:
    // the music and the two switches put on hold. It shows no interstitial, although checkOKFlg is
    // set.
    shori._active();
    EXPECT_TRUE(game.rig.audio.isPlaying("Main1Sound"));
    EXPECT_FALSE(ads._is_disp_interAdMC());
    EXPECT_TRUE(ads.interAdMC->getChudanFukkiOn() && ads.interAdMC->getHouchiOn());
}

}  // namespace
}  // namespace fizzwick
