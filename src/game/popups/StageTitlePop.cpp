/*
 * Fills the title card in the constructor, plays it from frame 2 on each opening, and closes
 * itself by counting ticks. Once closed it calls the scene's checkHowToPlay, so that check waits
 * until the title is gone.
 */
#include "game/popups/StageTitlePop.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "game/GameScene.h"
#include "popups/Pictures.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr double TRANSITION_SEC = 0.5;
constexpr int DISP_CNT_MAX = 60;

}  // namespace

StageTitlePop::StageTitlePop(Main& application, GameScene& host)
    : PopUp(application, host, "StageTitlePop", TRANSITION_SEC, TRANSITION_SEC, FADE_TYPE_CLOSE),
      game_(host) {
    const int stageNo = host.stageNo();
    Clip& title_mc = child("title_mc");
    // The card stays hidden while the band opens, which leaves time to make its bitmaps.
    title_mc.foreseen = true;
    // Only the icon goes through transrateStageCustomNo; the name and the number use stageNo
    // directly, with 1 added for display.
    addCentred(title_mc.child("icon"),
               main.bitmapDataMaster->getStageIcon(main.pro->transrateStageCustomNo(stageNo)));
    title_mc.textField("title_logo._text").setText(main.pro->getStageName(stageNo));
    title_mc.textField("stageNo_logo._text").setText("第" + std::to_string(stageNo + 1) + "关");
}

void StageTitlePop::_open() {
    PopUp::_open();
    dispCnt = 0;
    gotoAndPlay(2);
}

void StageTitlePop::play_loop() {
    PopUp::play_loop();
    // Ticks count only while the pop-up is opened, and the increment comes before the comparison,
    // so the 61st such tick asks for the close.
    if (isOpened() && ++dispCnt > DISP_CNT_MAX) scene.closePopUp(*this);
}

void StageTitlePop::call_closed() {
    PopUp::call_closed();
    game_.checkHowToPlay();
}

}  // namespace fizzwick
