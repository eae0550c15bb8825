/*
 * Adds up points, shows the total, and passes a new best to StatusManager at once.
 */
#include "game/scene/ScoreBoard.h"

#include "framework/data/StatusManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

// The old best is copied here because add can raise the stored one during play.
ScoreBoard::ScoreBoard(Clip& score_board, StatusManager& progress)
    : board_(score_board), progress_(progress), previousBest_(progress.hiscore()) {
    hide();
}

void ScoreBoard::add(int points) {
    score_ += points;
    TextField& text = board_.textField("_text");
    text.setText(std::to_string(score_));
    board_.show();
    // Equalling the best is not a record; the score has to pass it.
    if (score_ > progress_.hiscore()) {
        progress_.setHiscore(score_);
        record_ = true;
        text.setTextColor(RECORD_COLOR);
    }
}

void ScoreBoard::hide() {
    board_.hide();
}

}  // namespace fizzwick
