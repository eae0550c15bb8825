#pragma once

#include "runtime/core/Geometry.h"

namespace fizzwick::grid {

inline constexpr int AREA_X_NUM = 9;
inline constexpr int AREA_Y_NUM = 7;
inline constexpr int GRID_WIDTH = 70;
inline constexpr int GRID_HEIGHT = 70;
inline constexpr int AREA_RIGHT = 5;  ///< How far right of the stage's origin the grid begins.
inline constexpr int AREA_TOP = 190;

enum Muki { MUKI_LEFT, MUKI_UP, MUKI_RIGHT, MUKI_DOWN };

/// A square of the slime puzzles' board, counted from the upper left. It may lie off the board.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr bool onBoard() const {
        return column >= 0 && column < AREA_X_NUM && row >= 0 && row < AREA_Y_NUM;
    }
    constexpr Point centre() const {
        return {AREA_RIGHT + GRID_WIDTH * (column + 0.5), AREA_TOP + GRID_HEIGHT * (row + 0.5)};
    }

    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr Cell getGridAsPoint(Point point) {
    return {(static_cast<int>(point.x) - AREA_RIGHT) / GRID_WIDTH,
            (static_cast<int>(point.y) - AREA_TOP) / GRID_HEIGHT};
}

constexpr Cell getNextGridAsPoint(Cell from, Muki muki) {
    switch (muki) {
        case MUKI_LEFT: return {from.column - 1, from.row};
        case MUKI_UP: return {from.column, from.row - 1};
        case MUKI_RIGHT: return {from.column + 1, from.row};
        case MUKI_DOWN: return {from.column, from.row + 1};
    }
    return from;
}

/// The movement of one tick, for something that takes `ticks` to reach the next cell.
constexpr Point stride(Muki muki, double ticks) {
    const Cell unit = getNextGridAsPoint({}, muki);
    return {unit.column * GRID_WIDTH / ticks, unit.row * GRID_HEIGHT / ticks};
}

}  // namespace fizzwick::grid
