#pragma once

#include <vector>

#include "menus/PagedScene.h"
#include "menus/title/TitleBackground.h"
#include "menus/title/TitleHeader.h"
#include "runtime/Timer.h"

namespace fizzwick {

class ReleaseEffect;
class SelectPanel;

/// The title with its countdown, and then the stage select. The select enters, stamps what has been cleared,
/// flips open what that releases, and then waits for the player's choice.
class TitleScene final : public PagedScene {
public:
    TitleScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;
    void _reload() override;
    void call_popupClosed(PopUp& popUp) override;

    /// The first tap selects a stage, the second starts it.
    void _tapStage(int stageNo);
    /// Nothing happens while all the sparkles are busy.
    void dispReleaseEffect(Point at);
    void toDataScene();
    void openFollowMePop() { openPopUp(*followmePop_); }
    /// Stamps are landing or flips are about to start, and the player must not leave yet.
    bool isDisplayPending() const { return clearDispFlg_ || releaseDispFlg_; }

private:
    enum Mode { MODE_TITLE, MODE_SELECT };
    enum SelectStat {
        SELECT_STAT_DISP_INIT,
        SELECT_STAT_DISP_CLEAR,
        SELECT_STAT_DISP_RELEASE,
        SELECT_STAT_SELECT
    };

    bool acceptsArrows() const override { return selectStat_ == SELECT_STAT_SELECT; }
    SelectPanel& currentPanel() const;
    void startCountdown();
    void desCount();
    void autoGoInGame();
    void enterSelectMode();
    void stepDisplay();
    void showFollowUs();
    void toGameStage(int stageNo);

    Clip& logo_mc = child("logo_mc");
    Clip& start_btn = child("start_btn");
    TitleBackground background_{child("haikei"), main};
    TitleHeader titleHeader_{header_mc, main, *this};
    std::vector<SelectPanel*> panels_;
    std::vector<ReleaseEffect*> releaseEffects_;
    PopUp* followmePop_ = nullptr;

    Mode mode_ = MODE_TITLE;
    SelectStat selectStat_ = SELECT_STAT_DISP_INIT;
    bool clearDispFlg_ = false;
    int clearDispCnt_ = 0;
    bool releaseDispFlg_ = false;
    int timerCount_ = 3;
    Timer countdown_;
    bool countdownHeld_ = false;  ///< By a suspend.
};

}  // namespace fizzwick
