/*
 * Divides the screen between the game and a banner strip below it, and places the banner within
 * that strip. The strip's height goes into the scale first, so both shrink together to fit.
 */
#include "native/BannerStrip.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"

namespace fizzwick {
namespace {

Rect gameArea() {
    return View::visibleArea(runtime().facts().screenWidth, runtime().facts().screenHeight);
}

}  // namespace

ScreenShare ScreenShare::of(int screenWidth, int screenHeight, const Settings& settings) {
    const double strip = settings.houseAds ? View::BANNER_HEIGHT : 0;
    const double scale =
        std::min(screenWidth / View::STAGE.width, screenHeight / (View::STAGE.height + strip));
    // With house ads off the strip is 0 and the game gets the full height.
    const int gameHeight = screenHeight - static_cast<int>(std::lround(strip * scale));
    Rect area = View::visibleArea(screenWidth, gameHeight);
    area.height += strip;
    return {gameHeight, View::fit(area, screenWidth, screenHeight)};
}

BannerStrip::BannerStrip() : Clip("ads/banner-strip") {
    name = "banner_strip";
    setY(gameArea().bottom());
    banner.hide();
}

void BannerStrip::align(int alignment, double offsetX) {
    // With a left edge of -40 the slack is 40: an offset of 10 becomes -30 for left and 50 for
    // right.
    const double slack = -gameArea().left();
    if ((alignment & AdmobPrivateConst::AdmobBannerAlignLeft) != 0) offsetX -= slack;
    if ((alignment & AdmobPrivateConst::AdmobBannerAlignRight) != 0) offsetX += slack;
    banner.setX(offsetX);
}

}  // namespace fizzwick
