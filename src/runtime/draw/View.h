#pragma once

#include "runtime/core/Geometry.h"

namespace fizzwick {

/// How the stage lies in a window. Drawing and input share it, so they cannot disagree.
struct View {
    /// The logical stage, which always shows whole, and the most that art ever covers.
    static constexpr Rect STAGE{0, 0, 640, 960};
    static constexpr Rect PAINTED{-100, -100, 840, 1160};
    /// An ad banner gets a strip of this height below the visible area, where it can cover no control.
    static constexpr double BANNER_HEIGHT = 100;
    /// The sides of the screens that the game will lay itself out for and be drawn in (the player's window
    /// has a larger floor of its own).
    static constexpr int MIN_SIDE = 64;
    static constexpr int MAX_SIDE = 8192;

    /// The part of the stage that a screen of this shape shows. The game lays itself out for it once, at
    /// start.
    static Rect visibleArea(int screenWidth, int screenHeight);
    /// Centres `area` in a window, as large as it fits. The rest of the window is black.
    static View fit(const Rect& area, int windowWidth, int windowHeight);

    int width = 0;  ///< Of the window, in pixels.
    int height = 0;
    Rect area;  ///< In stage coordinates.
    Matrix toWindow;

    Point toStage(Point pixel) const { return toWindow.inverted().map(pixel); }

    friend bool operator==(const View&, const View&) = default;
};

}  // namespace fizzwick
