/*
 * Holds the title and the stage select in one scene, with mode_ telling them apart. A tap on
 * start, the end of the countdown or the return from a played stage leads to enterSelectMode. From
 * then on play_loop turns the pages and takes selectStat_ through the entrance, the clear stamps
 * and the release flips to free selection. An open pop-up holds all of this still, because the
 * loop returns early.
 */
#include "menus/title/TitleScene.h"

#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundMaster.h"
#include "menus/title/ReleaseEffect.h"
#include "menus/title/SelectPanel.h"
#include "popups/AnkePop.h"
#include "popups/FollowmePop.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {
constexpr int MOVE_CNT_MAX = 5;
constexpr int CLEAR_DISP_CNT_MAX = 24;
constexpr int HAIKEI_SPEED_HIGH = 10;
constexpr int HAIKEI_SPEED_LOW = 1;
constexpr int COUNTDOWN_STEP_MS = 1000;
}  // namespace

TitleScene::TitleScene() : PagedScene("TitleScene", MOVE_CNT_MAX) {
    for (int i = 0; i < SelectPanel::PAGE_NUM; ++i) {
        // Panels and pages are added in step, so an index into one is an index into the other;
        // currentPanel and _start depend on it.
        panels_.push_back(&add<SelectPanel>(main, *this, i));
        addPage(*panels_.back());
    }
    // A fixed pool: dispReleaseEffect reuses an idle one and does not make more.
    for (int i = 0; i < Pro::STAGE_RELEASE_NUM; ++i) releaseEffects_.push_back(&add<ReleaseEffect>());
    followmePop_ = &popUps.add<FollowmePop>(*this, main, *this);
    raiseCovers();

    main.adManager->initBanner(guard([this] {
        // A banner that loads late must not appear over the scene that comes next.
        if (main.sceneController->targetScene() == this) main.adManager->showBanner();
    }));
    main.adManager->initIntersitial();
}

void TitleScene::_start() {
    const bool firstOfRun = !std::exchange(main.startTitleFlg, true);
    if (firstOfRun) {
        main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    } else {
        main.soundMaster->playFadeBGM(SoundMaster::BGM_Main1);
    }

    attachLoop();
    main.myClickManager->addEventListener(start_btn, [this] { autoGoInGame(); });
    listenToArrows();

    main.sceneController->push_display();
    // Read before _start_jishaZengamen, and kept so that the later choice of screen rests on the
    // same value.
    const bool mayOpenSelect = main.adManager->zengamenCnt != 0;
    if (!mayOpenSelect) main.adManager->_start_jishaZengamen();

    const int selected = main.stm->selectStageNo();
    const auto panel =
        std::ranges::find_if(panels_, [&](const SelectPanel* p) { return p->holds(selected); });
    // This has to come before enterSelectMode, which pushes out whichever page is current. If no
    // panel holds the stage, the index stays as it was.
    if (panel != panels_.end()) pages.setIndex(static_cast<int>(panel - panels_.begin()));

    // The last stage ends the game, so after it the title shows again.
    const int played = main.lastPlayStageNo;
    if (mayOpenSelect && played >= 0 && !main.pro->isFinale(played)) enterSelectMode();

    logo_mc.child("countdown").visible = firstOfRun;
    if (firstOfRun) startCountdown();
}

void TitleScene::startCountdown() {
    countdown_.every(COUNTDOWN_STEP_MS, [this] { desCount(); });
}

void TitleScene::desCount() {
    // The label shows the seconds left after this one; at zero the select opens instead of a 0
    // being shown.
    if (--timerCount_ > 0) {
        logo_mc.textField("countdown.text_count").setText(std::to_string(timerCount_));
    } else {
        autoGoInGame();
    }
}

void TitleScene::autoGoInGame() {
    // Stopping comes first: after a tap on start, a further count would otherwise enter the select
    // again and push the page out a second time.
    countdown_.stop();
    main.soundMaster->playSE(SoundMaster::SE_Select);
    enterSelectMode();
}

void TitleScene::enterSelectMode() {
    start_btn.stop();
    start_btn.hide();
    logo_mc.gotoAndPlay(2);
    mode_ = MODE_SELECT;
    // The entrance glides the page back from here, so the page must be displaced before the first
    // select tick.
    pushPageOut();
    _reload();
    main.adManager->showBanner();
}

void TitleScene::_reload() {
    PagedScene::_reload();
    for (SelectPanel* panel : panels_) panel->_reload();
}

SelectPanel& TitleScene::currentPanel() const {
    return *panels_[static_cast<std::size_t>(pages.index())];
}

void TitleScene::play_loop() {
    popUps.play_loop();
    if (popUps.anyActive()) return;
    if (mode_ == MODE_TITLE) {
        background_.scroll(HAIKEI_SPEED_HIGH);
        return;
    }
    // Releases on other pages wait until their page is turned to, and flip on the tick it settles.
    if (pages.step()) currentPanel().checkDispStageRelease();
    background_.scroll(HAIKEI_SPEED_LOW);
    stepDisplay();
}

void TitleScene::stepDisplay() {
    switch (selectStat_) {
        case SELECT_STAT_DISP_INIT: {
            const bool landed = stepEntrance();
            // The header can land before the rest, so this may run on several ticks; it only sets
            // a visibility.
            if (headerLanded()) titleHeader_.onLanded();
            if (!landed) return;
            selectStat_ = SELECT_STAT_DISP_CLEAR;
            clearDispFlg_ = currentPanel().checkDispStageClear();
            showFollowUs();
            return;
        }
        case SELECT_STAT_DISP_CLEAR:
            // With stamps playing, counts 0 to 23 hold the state for 24 ticks so they can be seen.
            // Without any, it moves on at once.
            if (clearDispFlg_ && clearDispCnt_++ < CLEAR_DISP_CNT_MAX) return;
            clearDispFlg_ = false;
            selectStat_ = SELECT_STAT_DISP_RELEASE;
            // New releases are looked for only after the stamps, so the player sees the clear
            // before what it opened.
            releaseDispFlg_ = main.stm->checkStageNewRelease();
            return;
        case SELECT_STAT_DISP_RELEASE:
            if (std::exchange(releaseDispFlg_, false)) currentPanel().checkDispStageRelease();
            selectStat_ = SELECT_STAT_SELECT;
            return;
        // Flips and the pulse advance only in this state, so a flip started in the one before
        // begins to move on the next tick.
        case SELECT_STAT_SELECT: currentPanel().play_loop(); return;
    }
}

// Offered once, to a player who has answered the questionnaire and has not been to the prompt already.
void TitleScene::showFollowUs() {
    constexpr const char* DECIDED = "showfollow";
    StoredObject& stored = runtime().storedObject("vorlux_show_follow");
    // Leaving here stores nothing, so a player who has yet to answer is considered again at a
    // later entrance.
    if (stored.contains(DECIDED) || !AnkePop::wasAnswered() || TitleHeader::followWasTapped()) return;
    if (runtime().facts().isAndroid()) openFollowMePop();
    stored.set(DECIDED, 1);
    stored.flush();
}

// The follow prompt is the only pop-up here.
void TitleScene::call_popupClosed(PopUp& popUp) {
    PagedScene::call_popupClosed(popUp);
    main.adManager->setInterAdSwitches(true, true);
}

void TitleScene::_tapStage(int stageNo) {
    if (isDisplayPending() || stageNo < 0 || stageNo >= main.pro->STAGE_NUM()) return;
    // The first tap on a stage selects it; a tap on the stage already selected starts it.
    if (stageNo != main.stm->selectStageNo()) {
        main.stm->setSelectStageNo(stageNo);
        _reload();
        main.soundMaster->playSE(SoundMaster::SE_Click);
    } else {
        toGameStage(stageNo);
        main.soundMaster->playSE(SoundMaster::SE_Select);
    }
}

void TitleScene::toGameStage(int stageNo) {
    // The next _start reads this to decide whether to go straight to the select.
    main.lastPlayStageNo = stageNo;
    // The closing mini-game has music of its own.
    if (main.pro->isFinale(stageNo)) main.soundMaster->stopFadeBGM();
    main.sceneController->toScene(SceneClass::Game);
}

void TitleScene::toDataScene() {
    // The scene is added over this one, not put in its place, so this one goes through _taiki and
    // _fukki and not _remove.
    main.sceneController->addScene(SceneClass::Data);
}

void TitleScene::dispReleaseEffect(Point at) {
    const auto idle = std::ranges::find_if_not(releaseEffects_, &ReleaseEffect::_isActive);
    // When the whole pool is busy, the flip ends without a sparkle.
    if (idle == releaseEffects_.end()) return;
    (*idle)->moveTo(at);
    (*idle)->_set();
}

void TitleScene::_remove() {
    detachLoop();
    countdown_.stop();
    // The listeners capture this scene, so they must not outlive it.
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->_adStopAll();
    popUps._remove();
    main.adManager->hideBanner();
}

void TitleScene::_taiki() {
    detachLoop();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
    main.adManager->hideBanner();
}

void TitleScene::_fukki() {
    attachLoop();
    main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    // A visit to the collection changes whether the bubble is due, so the bar is laid out anew.
    titleHeader_._reload();
    main.adManager->showBanner();
}

// A timer runs on while the game is away, so the count is held then, to go on at the player's return.
void TitleScene::_chudan() {
    // Asked before the stop, which would make the answer false.
    countdownHeld_ = countdown_.running();
    countdown_.stop();
    main.adManager->hideBanner();
}

void TitleScene::_active() {
    // The number left is kept in timerCount_; only the second that was under way starts over.
    if (std::exchange(countdownHeld_, false)) startCountdown();
    main.adManager->showBanner();
}

}  // namespace fizzwick
