/*
 * Ties a clip to the game's mute flag: a tap flips the flag, passes it to the sound master and
 * redraws the clip from it.
 */
#include "framework/sound/SoundSwitch.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/sound/SoundMaster.h"

namespace fizzwick {

void makeSoundSwitch(Clip& button, Main& main) {
    const auto showSetting = [&button, &main] {
        button.gotoAndStop(main.soundNGFlg ? "FRAME_OFF" : "FRAME_ON");
    };
    showSetting();
    main.myClickManager->addEventListener(button, [&main, showSetting] {
        // Requested before the flip, under the setting the player is leaving.
        main.soundMaster->playSE(SoundMaster::SE_Click);
        main.soundNGFlg = !main.soundNGFlg;
        main.soundMaster->setMuted(main.soundNGFlg);
        main.soSaveFlg = true;
        showSetting();
    });
}

}  // namespace fizzwick
