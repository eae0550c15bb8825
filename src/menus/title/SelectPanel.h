#pragma once

#include <vector>

#include "menus/title/StageButton.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

class Main;
class TitleScene;

/// One page of the stage select: six stage buttons, or the last stage alone with its hi-score board.
class SelectPanel final : public Clip {
public:
    static constexpr int PAGE_NUM = 6;
    static constexpr int STAGES_PER_PAGE = 6;

    SelectPanel(Main& application, TitleScene& scene, int pageIndex);

    bool holds(int stageNo) const;
    /// Shows which stage is selected.
    void _reload();
    /// One tick of the selected button's pulse and of the flips.
    void play_loop();

    // Each starts the display for the stages that have not had it yet, and answers whether there were any.
    bool checkDispStageClear();
    bool checkDispStageRelease();

private:
    static constexpr int PULSE_PERCENT_MAX = 5;

    void setUpBoard(const StageButton& button) const;
    void listenTo(const StageButton& button);
    void pulse();

    Main& main;
    TitleScene& scene_;
    int pageIndex_;
    std::vector<StageButton> buttons_;  ///< Complete before anything refers to one of them.
    Clip* selectBtn_ = nullptr;
    int pulsePercent_ = 0;
    bool pulseGrows_ = false;
};

}  // namespace fizzwick
