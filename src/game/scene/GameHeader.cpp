/*
 * Starts above its rest position and then moves by ticks: stepOpening glides it towards restY_,
 * and stepClosing does nothing until close() has been called.
 */
#include "game/scene/GameHeader.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/sound/SoundMaster.h"
#include "framework/sound/SoundSwitch.h"
#include "framework/util/MyUtil.h"
#include "game/GameScene.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr int HIDDEN_ABOVE = 200;
constexpr int CLOSING_SPEED = 12;

}  // namespace

// restY_ has to stay declared before opening_ in the class, because members are initialised in
// that order and opening_ reads it.
GameHeader::GameHeader(Main& main, GameScene& scene)
    : Clip("GameHeader"), main_(main), restY_(main.stdY), opening_({0, 1.0 * restY_}) {
    name = "header_mc";
    setY(restY_ - HIDDEN_ABOVE);
    textField("stageNo_text").setText(MyUtil::Han2Zen(std::to_string(scene.stageNo() + 1)));
    textField("stageName_text").setText(main.pro->getStageName(scene.stageNo()));

    makeSoundSwitch(child("sound_btn"), main);
    main.myClickManager->addEventListener(child("menu_btn"), [&main, &scene] {
        main.soundMaster->playSE(SoundMaster::SE_Click);
        scene.openMenuPop();
    });
}

void GameHeader::_remove() {
    // The menu button's listener holds references to main and the scene, so it should not outlast
    // the header.
    main_.myClickManager->removeEventListenerAll(*this);
}

void GameHeader::stepOpening() {
    opening_.step(*this);
}

void GameHeader::stepClosing() {
    if (!closeHeaderFlg || headerClosedFlg) return;
    // With restY_ 0, 17 steps of 12 reach -204; the next call finds that below -200, sets
    // headerClosedFlg and moves no further.
    headerClosedFlg = y() < restY_ - HIDDEN_ABOVE;
    if (!headerClosedFlg) setY(y() - CLOSING_SPEED);
}

}  // namespace fizzwick
