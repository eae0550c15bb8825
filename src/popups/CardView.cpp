/*
 * Builds a small card once, in its constructor, from layers: the blank of its rarity, then for a
 * won card the picture and the frame.
 */
#include "popups/CardView.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "popups/Pictures.h"

namespace fizzwick {

namespace {
constexpr double PICTURE_SCALE = 0.56;
}

CardView::CardView(int card, bool won) {
    anonymous = true;
    const Main& main = Main::getInstance();
    const int rarity = main.pro->getCollectionRare(card);
    // A won card covers its blank.
    addCentred(*this, main.bitmapDataMaster->getDataIconNone(rarity));
    if (!won) return;
    addCentred(*this, cardPicture(card), PICTURE_SCALE);
    // Added last, to lie over the picture.
    addCentred(*this, main.bitmapDataMaster->getDataIconWaku(rarity));
}

}  // namespace fizzwick
