/*
 * Runs a slime-pushing board game in which one action plays at a time. The pad handlers begin a
 * turn, a step or a push, `update` advances it tick by tick, and `settle` ends it and judges the
 * result. While an action runs the clips move freely and the map stays as it was; `settle` then
 * rebuilds the map from the clips' positions, so those are the real state of the puzzle.
 */
#include "quarnstage/grid/GridStage.h"

#include <algorithm>

namespace fizzwick {

using namespace grid;

namespace {

// Indexed by `Muki`, so both must keep the same order.
constexpr std::array FACING_LABELS{"FRAME_LEFT", "FRAME_UP", "FRAME_RIGHT", "FRAME_DOWN"};

Cell snapToCell(DisplayObject& figure) {
    const Cell cell = getGridAsPoint(figure.position());
    figure.moveTo(cell.centre());
    return cell;
}

void nudge(DisplayObject& figure, Point by) {
    figure.moveBy(by.x, by.y);
}

}  // namespace

GridStage::GridStage(Main& application, GameScene& host, int classNo, int clearCard)
    : QuarnStage(application, host, classNo), clearCard_(clearCard) {
    // Only direct children of the stage are looked at; a slime nested deeper would not be found.
    for (const auto& object : children()) {
        if (auto* slime = dynamic_cast<CharaSlime*>(object.get())) tekiVector.push_back(slime);
    }
}

// The map and the hero's cell must be filled first, since the pad handlers read them.
void GridStage::_start() {
    reloadTekiMap();
    scene.setGameCtrl();
}

void GridStage::reloadTekiMap() {
    // Emptied first, so that cells which slimes have left, or where one was hidden, become free. A
    // visible slime outside the board makes `at` throw.
    tekiMap = {};
    for (CharaSlime* slime : tekiVector) {
        if (!slime->visible) continue;
        const Cell cell = snapToCell(*slime);
        tekiMap.at(cell.column).at(cell.row) = slime;
    }
    heroCell_ = snapToCell(sh);
    goalGridAsPoint = getGridAsPoint(child("goal_mc").position());
}

CharaSlime* GridStage::slimeAt(Cell cell) const {
    return cell.onBoard() ? tekiMap.at(cell.column).at(cell.row) : nullptr;
}

bool GridStage::anySlimeLeft() const {
    return std::ranges::any_of(tekiVector, &CharaSlime::visible);
}

// A press in a new direction only turns the hero; a second one walks. The step checks for the
// board's edge but not for slimes, because walking onto one is how the play is lost.
void GridStage::arrow(Muki muki) {
    if (!acceptsInput()) return;
    if (muki != charaMuki) {
        charaMuki = muki;
        sh.gotoAndStop(FACING_LABELS.at(muki));
        begin(Action::Turn);
    } else if (getNextGridAsPoint(heroCell_, muki).onBoard()) {
        heroPose("FRAME_DEFAULT").gotoAndPlay(2);
        begin(Action::Step);
    }
}

void GridStage::ctrl_ok() {
    if (!acceptsInput()) return;
    if (CharaSlime* slime = facedSlime()) {
        const Cell beyond = getNextGridAsPoint(getNextGridAsPoint(heroCell_, charaMuki), charaMuki);
        // With the hero in column 2 facing right and a slime in column 3, column 4 must exist and
        // be empty.
        if (beyond.onBoard() && slimeAt(beyond) == nullptr) {
            begin(Action::Push);
        } else {
            slime->flinch();
        }
    }
    // The swing plays whether or not a push began. Without one `action_` stays `None`, so input is
    // still accepted.
    heroPose("FRAME_ATTACK").gotoAndPlay(2);
    playSE(SE_Step);
}

void GridStage::begin(Action action) {
    action_ = action;
    actionCnt_ = 0;
}

Clip& GridStage::heroPose(std::string_view label) {
    Clip& facing = sh.child("_in");
    facing.gotoAndStop(label);
    return facing.child("_in");
}

void GridStage::update() {
    if (action_ == Action::Push) {
        advancePush();
    } else if (action_ != Action::None) {
        advanceMove();
    }
}

void GridStage::advanceMove() {
    // For a step, counts 1 to 7 each move the hero a seventh of a cell, 10 pixels, and count 8
    // settles. A turn waits equally long without moving.
    if (++actionCnt_ > MOVE_CNT_MAX) {
        heroPose("FRAME_DEFAULT").gotoAndStop(1);
        settle();
    } else if (action_ == Action::Step) {
        nudge(sh, stride(charaMuki, MOVE_CNT_MAX));
    }
}

// The slide takes counts 18 to 35: 18 moves of 70/18 pixels, exactly one cell. Count 36 rests and
// count 37 settles. The faced slime exists throughout, since a push begins only with one there and
// neither the hero's cell nor the map changes before `settle`.
void GridStage::advancePush() {
    if (++actionCnt_ > SLIME_MOVE_CNT_MAX) {
        for (CharaSlime* slime : tekiVector) slime->rest();
        settle();
        return;
    }
    constexpr int slideStart = SLIME_MOVE_CNT_MAX - SLIME_SLIDE_TICKS;
    if (actionCnt_ < slideStart || actionCnt_ == SLIME_MOVE_CNT_MAX) return;

    // Until the stage settles, the map has the slime on the cell that it is leaving.
    CharaSlime& slime = *facedSlime();
    if (actionCnt_ == slideStart) {
        slime.slide();
        playSE(SE_TekiMove);
    }
    nudge(slime, stride(charaMuki, SLIME_SLIDE_TICKS));
}

void GridStage::settle() {
    // Cleared before `arriveAt`, so that a subclass finds the stage idle there.
    action_ = Action::None;
    reloadTekiMap();
    // The goal is tested first, so reaching it wins even if a slime stands on it.
    if (heroCell_ == goalGridAsPoint) {
        winCard(clearCard_);
        gameclear();
        for (Clip* clip : {&sh, &board2}) clip->gotoAndStop("FRAME_CLEAR");
        showEnding("FRAME_CLEAR");
        playSE(SE_RetroClear);
    } else if (slimeAt(heroCell_) != nullptr) {
        winCard(CARD_SLIMED);
        gameover();
        for (Clip* clip : {&sh, &board1, &board2}) clip->gotoAndStop("FRAME_GAMEOVER");
        showEnding("FRAME_GAMEOVER");
        playSE(SE_RetroGameover);
        playSE(SE_Kick);
    } else {
        arriveAt(heroCell_);
    }
}

void GridStage::showEnding(std::string_view label) {
    child("pranksters").gotoAndStop(label);
    Clip& closeUp = child("close_up");
    closeUp.gotoAndStop(label);
    addChild(closeUp);
}

}  // namespace fizzwick
