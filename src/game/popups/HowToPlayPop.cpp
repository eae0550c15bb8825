/*
 * The constructor hides all three buttons, the opened pop-up plays its timeline from frame 2, and
 * taps then either dismiss it or start it over.
 */
#include "game/popups/HowToPlayPop.h"

#include "framework/Main.h"
#include "framework/data/StatusManager.h"
#include "framework/popup/PopUpHost.h"
#include "framework/sound/SoundMaster.h"
#include "framework/util/MyFuncs.h"

namespace fizzwick {

namespace {

constexpr double FADE_SEC = 0.5;

}  // namespace

HowToPlayPop::HowToPlayPop(Main& application, PopUpHost& host)
    : PopUp(application, host, "HowToPlayPop", FADE_SEC, FADE_SEC) {
    close_btn.hide();
    close_btn2.hide();
    replay_btn.hide();
}

void HowToPlayPop::_init() {
    onTapWhileOpen(close_btn, [this] { dismiss(); });
    onTapWhileOpen(close_btn2, [this] { dismiss(); });
    onTapWhileOpen(replay_btn, [this] { replay(); });
}

void HowToPlayPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
}

void HowToPlayPop::dismiss() {
    // The flag is set here and not on opening, so merely opening the pop-up leaves it as it was.
    main.stm->setHowToPlayFlg(true);
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene.closePopUp(*this);
    close_btn.hide();
    replay_btn.hide();
    main.soundMaster->playSE(SoundMaster::SE_Select);
    stop();
    MyFuncs::childStop(*this);
}

void HowToPlayPop::replay() {
    gotoAndPlay(2);
    replay_btn.hide();
    close_btn.hide();
    main.soundMaster->playSE(SoundMaster::SE_Click);
    // With close_btn hidden again, this second button is what allows closing during the replay.
    close_btn2.show();
}

}  // namespace fizzwick
