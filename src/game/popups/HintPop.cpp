/*
 * Fills the hint panels once in _init and leaves what is visible to _reload, which works it out
 * from the release flags on each opening. A tap on an unlock button plays a click and asks the
 * scene to buy that hint; the panels change when _reload runs again.
 */
#include "game/popups/HintPop.h"

#include <algorithm>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "game/GameScene.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

HintPop::HintPop(Main& application, GameScene& host)
    : FramePopUp(application, host, "HintPop", ActiveUntil::Closed), game_(host) {}

void HintPop::_init() {
    closeOnTap(_in.child("close_btn"));
    const std::vector<std::string>* texts = main.pro->getStageHintArray(game_.stageNo());
    // A null pointer counts as no hints: hintNum is then 0, and the loop below does not touch
    // texts.
    hintNum = texts == nullptr ? 0 : std::min(static_cast<int>(texts->size()), Pro::HINT_NUM_MAX);

    for (int hint = 0; hint < hintNum; ++hint) {
        const auto index = static_cast<std::size_t>(hint);
        panel(hint).textField("title_text").setText(Pro::HINT_NAME.at(index));
        panel(hint).textField("hint_text").setText(texts->at(index));
        main.myClickManager->addEventListener(unlockButton(hint), [this, hint] {
            main.soundMaster->playSE(SoundMaster::SE_Click);
            game_.buyHint(hint);
        });
    }
}

void HintPop::_open() {
    FramePopUp::_open();
    _reload();
}

void HintPop::_reload() {
    const auto released = [this](int hint) { return main.stm->isStageHintReleased(game_.stageNo(), hint); };
    for (int hint = 0; hint < Pro::HINT_NUM_MAX; ++hint) {
        // Hint 0 is tested first, so released is not asked about -1. With two texts and only hint
        // 0 released, panel 0 and button 1 show.
        const bool offered = hint < hintNum && (hint == 0 || released(hint - 1));
        panel(hint).visible = offered && released(hint);
        unlockButton(hint).visible = offered && !released(hint);
    }
}

}  // namespace fizzwick
