/*
 * Fills a page with stage buttons and keeps two facts about a stage apart: what the player has
 * achieved, and what this screen has already displayed. The constructor draws the displayed
 * achievements at once, while the two check methods animate the outstanding ones and record them.
 * play_loop then advances the pulse and the flips, and asks the scene for a sparkle when a flip
 * ends.
 */
#include "menus/title/SelectPanel.h"

#include <algorithm>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "menus/title/TitleScene.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {
constexpr int LAST_PAGE = SelectPanel::PAGE_NUM - 1;
}

SelectPanel::SelectPanel(Main& application, TitleScene& scene, int pageIndex)
    : Clip(pageIndex == LAST_PAGE ? "SelectPanelLast" : "SelectPanel"),
      main(application),
      scene_(scene),
      pageIndex_(pageIndex) {
    name = "SelectPanel" + std::to_string(pageIndex);
    const int count = pageIndex == LAST_PAGE ? 1 : STAGES_PER_PAGE;
    for (int i = 0; i < count; ++i) {
        // Button 4 of page 2 is stage 2 * 6 + 4 = 16; the single button of page 5 is stage 30.
        buttons_.emplace_back(child("button" + std::to_string(i)), pageIndex * STAGES_PER_PAGE + i, main);
    }

    const StatusManager& stm = *main.stm;
    for (StageButton& button : buttons_) {
        const int stage = button.stageNo();
        if (stm.isStageClear(stage) && stm.isStageClearAtTitleScene(stage)) button.showStamp();
        // A stage released but not yet displayed stays locked here until checkDispStageRelease
        // flips it. A locked button has no listener, which is what keeps it from being chosen.
        if (stm.isStageRelease(stage) && stm.isStageReleaseAtTitleScene(stage)) {
            listenTo(button);
            button.unlock();
        }
    }
    if (pageIndex == LAST_PAGE) setUpBoard(buttons_.front());
    _reload();
}

void SelectPanel::setUpBoard(const StageButton& button) const {
    if (!main.stm->isStageClear(button.stageNo())) return;
    Clip& haikei = button.clip().child("haikei");
    haikei.gotoAndStop(2);
    haikei.textField("score_board._text").setText(std::to_string(main.stm->hiscore()));
}

void SelectPanel::listenTo(const StageButton& button) {
    main.myClickManager->addEventListener(button.clip(), [this, &button] {
        // Only the first page makes the player wait for a flip.
        if (pageIndex_ == 0 && button.isFlipping()) return;
        scene_._tapStage(button.stageNo());
    });
}

bool SelectPanel::holds(int stageNo) const {
    return std::ranges::find(buttons_, stageNo, &StageButton::stageNo) != buttons_.end();
}

void SelectPanel::_reload() {
    // The selected stage may be on another page; the pointer then stays null and nothing pulses
    // here.
    selectBtn_ = nullptr;
    for (StageButton& button : buttons_) {
        const bool selected = button.stageNo() == main.stm->selectStageNo();
        button.setSelected(selected);
        if (selected) selectBtn_ = &button.clip();
    }
}

void SelectPanel::play_loop() {
    if (selectBtn_ != nullptr) pulse();
    for (StageButton& button : buttons_) {
        // The sparkles are children of the scene, so the point is asked for in the scene's
        // coordinates.
        if (button.stepFlip()) scene_.dispReleaseEffect(button.sparklePoint(scene_));
    }
}

// It rests for a tick at either end.
void SelectPanel::pulse() {
    // The percentage starts at 0 with the pulse shrinking, so the first tick only reverses the
    // direction. The next five scale the button from 1.01 to 1.05, one tick rests there, and five
    // more bring it back to 1.
    if (pulsePercent_ == (pulseGrows_ ? PULSE_PERCENT_MAX : 0)) {
        pulseGrows_ = !pulseGrows_;
        return;
    }
    pulsePercent_ += pulseGrows_ ? 1 : -1;
    selectBtn_->setScale(1 + pulsePercent_ / 100.0);
}

bool SelectPanel::checkDispStageClear() {
    bool started = false;
    for (StageButton& button : buttons_) {
        const int stage = button.stageNo();
        if (!main.stm->isStageClear(stage) || main.stm->isStageClearAtTitleScene(stage)) continue;
        button.playStamp();
        // Recorded as the animation starts, not when it ends, so a later check does not start it
        // again.
        main.stm->saveStageClearAtTitleScene(stage);
        started = true;
    }
    return started;
}

bool SelectPanel::checkDispStageRelease() {
    bool started = false;
    for (StageButton& button : buttons_) {
        const int stage = button.stageNo();
        if (!main.stm->isStageRelease(stage) || main.stm->isStageReleaseAtTitleScene(stage)) continue;
        // The listener is in place before the flip ends, so outside the first page a tap during
        // the flip already reaches the scene.
        listenTo(button);
        main.stm->saveStageReleaseAtTitleScene(stage);
        button.startFlip();
        started = true;
    }
    // One sound covers all the flips started together.
    if (started) {
        main.soundMaster->playSE(SoundMaster::SE_Release);
        _reload();
    }
    return started;
}

}  // namespace fizzwick
