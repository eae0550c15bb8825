#pragma once

#include "runtime/Settings.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/View.h"

namespace fizzwick {

/// How a screen is shared between the game and, if the settings switch house ads on, the banner below it.
struct ScreenShare {
    static ScreenShare of(int screenWidth, int screenHeight, const Settings& settings);

    int gameHeight = 0;  ///< In pixels: the height of the screen as the game is told it.
    View view;           ///< Of the whole screen.
};

/// The banner's strip below the visible area. It stays while the banner is hidden, so the layout never jumps.
class BannerStrip final : public Clip {
public:
    BannerStrip();

    /// Takes the horizontal alignment bits; the strip is only as high as the banner.
    void align(int alignment, double offsetX);
    void showBanner(bool shown) { banner.visible = shown; }

private:
    Clip& banner = child("banner");
};

}  // namespace fizzwick
