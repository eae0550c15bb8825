#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/grid/CharaSlime.h"
#include "quarnstage/grid/Grid.h"

namespace fizzwick {

/// The slime puzzle, dressed as an old console game: the hero walks a board by the pad and shoves slimes out
/// of his way to the goal. Stepping on one loses. The puzzle itself is wherever the stage's clip puts them.
class GridStage : public QuarnStage {
public:
    void _start() override;
    void ctrl_left() override { arrow(grid::MUKI_LEFT); }
    void ctrl_up() override { arrow(grid::MUKI_UP); }
    void ctrl_right() override { arrow(grid::MUKI_RIGHT); }
    void ctrl_down() override { arrow(grid::MUKI_DOWN); }
    void ctrl_ok() override;

protected:
    GridStage(Main& application, GameScene& host, int classNo, int clearCard = 1);

    virtual bool acceptsInput() const { return !ended() && action_ == Action::None; }
    /// The hero has come to rest on a cell that does not end the play.
    virtual void arriveAt(grid::Cell /*cell*/) {}

    /// Null if the hero faces an empty cell or the edge.
    CharaSlime* facedSlime() const { return slimeAt(grid::getNextGridAsPoint(heroCell_, charaMuki)); }
    bool anySlimeLeft() const;
    /// Notes where everyone stands, and centres them there. Hidden slimes are out of the game.
    void reloadTekiMap();
    /// The pranksters' reaction and the close-up over the board.
    void showEnding(std::string_view label);

    Clip& sh = child("sh");
    Clip& board1 = child("board1");
    Clip& board2 = child("board2");

private:
    static constexpr int MOVE_CNT_MAX = 7;
    static constexpr int SLIME_MOVE_CNT_MAX = 36;
    static constexpr int SLIME_SLIDE_TICKS = 18;  ///< The end of a push; before it the hero winds up.
    static constexpr int CARD_SLIMED = 0;

    enum class Action { None, Turn, Step, Push };

    void update() override;
    void arrow(grid::Muki muki);
    void begin(Action action);
    void advanceMove();
    void advancePush();
    void settle();
    /// Puts the hero in a pose of his present facing, and answers its animation.
    Clip& heroPose(std::string_view label);
    CharaSlime* slimeAt(grid::Cell cell) const;

    const int clearCard_;
    std::vector<CharaSlime*> tekiVector;
    std::array<std::array<CharaSlime*, grid::AREA_Y_NUM>, grid::AREA_X_NUM> tekiMap{};
    grid::Cell goalGridAsPoint;
    grid::Cell heroCell_;
    grid::Muki charaMuki = grid::MUKI_LEFT;
    Action action_ = Action::None;
    int actionCnt_ = 0;
};

}  // namespace fizzwick
