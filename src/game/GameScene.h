#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/scene/IFScene.h"
#include "game/IFQuarnStage.h"
#include "game/pads/ItemCtrl.h"
#include "game/scene/ItemDrag.h"
#include "game/scene/OutcomeCountdown.h"
#include "game/scene/ScoreBoard.h"
#include "game/scene/Shake.h"
#include "game/scene/StageFreeze.h"
#include "game/scene/StagePan.h"
#include "game/scene/TapRings.h"
#include "game/scene/WhiteFade.h"
#include "popups/PromptHost.h"

namespace fizzwick {

class GameHeader;
struct GamePopUps;

/// Registers the game scene with the scene controller, to play these stages, and the classes of placed items
/// with the runtime. A second call replaces the stages.
void installGameScene(Main& main, StageRegistry stages);

/// One play of the selected stage, and all that stands round it: header, pads, pop-ups and the outcome.
class GameScene final : public IFScene, public PromptHost {
public:
    /// Throws if `stages` lacks the selected stage's class.
    explicit GameScene(const StageRegistry& stages);
    ~GameScene() override;

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;

    // What stages call.

    /// Puts an item in the panel and, unless `silent`, announces it. False if the panel is full.
    bool registGetItem(int itemNo, bool silent = false);
    /// The play has won the stage's card with this index. It is saved with the outcome; one won after that
    /// would be shown as new and never kept, so it does not count.
    void addStageCollectionNo(int index);
    /// The title pop-up has closed.
    bool stageStartFlg() const { return stageStartFlg_; }

    void setItemCtrl() { setCtrl(itemCtrl); }
    void setAction1Ctrl() { setCtrl(action1Ctrl); }
    void setGameCtrl() { setCtrl(gameCtrl); }
    void setCtrl(IFCtrl& pad);
    /// `delCtrl` closes the active pad, and `setCtrl` opens it again.
    void setCtrl();
    void delCtrl();

    int stageMoveNo() const { return pan_.screen(); }
    bool stageMoveFlg() const { return pan_.isMoving(); }
    void moveStage(int screen) { pan_.moveTo(screen); }
    void moveStageLeft() { pan_.moveLeft(); }
    void moveStageRight() { pan_.moveRight(); }
    void lockStageMove() { pan_.lock(); }
    void unlockStageMove() { pan_.unlock(); }

    void startFade() { fade_.start(); }
    void startVib() { shake_.start(); }
    void endVib() { shake_.end(); }
    void closeHeader();

    void addScore(int points) { scoreBoard_.add(points); }
    void delScoreBoard() { scoreBoard_.hide(); }
    int score() const { return scoreBoard_.score(); }
    /// The stored high score when the play began, and whether it has been beaten since.
    int preHiscore() const { return scoreBoard_.previousBest(); }
    bool hiscoreFlg() const { return scoreBoard_.isRecord(); }

    // What the header, the pads and the pop-ups call.

    void drugItem(int itemNo) { drag_.start(itemNo); }
    void call_popupOpened(PopUp& popUp) override;
    void call_popupClosed(PopUp& popUp) override;
    void openMenuPop();
    /// Redraws the hint pop-up if it is up already.
    void openHintPop();
    /// Opens the hints, after a reward video if the first is still locked.
    void openFirstHint();
    /// Plays a reward video that unlocks this hint and then shows the hints.
    void buyHint(int hint);
    void openCollectionPop(const std::vector<int>& cards, int firstCard);
    void openAnkePop();
    void openAnkeEndPop() override;
    void openReviewPop() override;
    void openHowToPlayPop();
    void openAdMovieFailPop();
    void checkHowToPlay();
    /// `onReward` runs when the video has been watched. Without a video to play, a pop-up says so.
    void playVideoReward(std::function<void()> onReward);
    /// A chance for an interstitial; the second goes on to `_retry`, after the interstitial if one shows.
    void showIntersitialOnClear();
    void showIntersitialOnRetry();
    void _retry();
    void toTitleScene();

    // What can be seen of the play.

    /// The select number.
    int stageNo() const { return stageNo_; }
    IFQuarnStage& stage() const { return *stage_; }
    /// Null until the stage has chosen a pad. It may be closed.
    IFCtrl* activeCtrl() const { return activeCtrl_; }
    bool isPopUpActive() const { return popUps.anyActive(); }
    /// Include game/popups/GamePopUps.h to use them.
    const GamePopUps& popUpList() const { return *pops_; }
    /// The cards new in this play, by card number, in the order they were won.
    const std::vector<int>& collectionGetNoVector() const { return newCards_; }
    bool clearFlg() const { return clear_.started(); }
    bool gameoverFlg() const { return gameover_.started(); }

private:
    template <class Pad>
    Pad& addPad(const char* instanceName);
    void buildStage(const StageRegistry& stages);
    void stepPlay();
    void endPlay();
    /// False for the closing mini-game, which shows a result of its own.
    bool hasClearPop() const;
    void showClear();
    void showGameover();
    void takeSnapshot();
    void showBanner() const;
    void hideBanner() const;

    Main& main;
    const int stageNo_;
    bool stageStartFlg_ = false;
    std::vector<int> newCards_;

    // Those that add to the display are built in the order in which they are stacked.
    TapRings rings_{*this};
    GameHeader& header_mc;

public:
    ItemCtrl& itemCtrl;
    IFCtrl& action1Ctrl;
    IFCtrl& gameCtrl;

private:
    ScoreBoard scoreBoard_;
    ItemDrag drag_;
    std::unique_ptr<GamePopUps> pops_;
    IFQuarnStage* stage_ = nullptr;
    IFCtrl* activeCtrl_ = nullptr;

    StagePan pan_{child("left_btn"), child("right_btn"), child("left_guard"), child("right_guard")};
    WhiteFade fade_{child("whiteFade_mc")};
    Shake shake_{*this};
    StageFreeze freeze_;
    OutcomeCountdown clear_;
    OutcomeCountdown gameover_;
    std::vector<Connection> listeners_;
};

}  // namespace fizzwick
