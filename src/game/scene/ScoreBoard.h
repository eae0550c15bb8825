#pragma once

#include "runtime/core/Color.h"

namespace fizzwick {

class Clip;
class StatusManager;

/// The score of a play and the board that shows it, hidden until the first points. A new record is stored as
/// it is set.
class ScoreBoard final {
public:
    static constexpr Color RECORD_COLOR = 0xFF6666;

    ScoreBoard(Clip& score_board, StatusManager& progress);

    void add(int points);
    void hide();

    int score() const { return score_; }
    int previousBest() const { return previousBest_; }
    bool isRecord() const { return record_; }

private:
    Clip& board_;
    StatusManager& progress_;
    const int previousBest_;
    int score_ = 0;
    bool record_ = false;
};

}  // namespace fizzwick
