/*
 * Finds a card's picture by its stage number and index, and places pictures centred in a
 * container.
 */
#include "popups/Pictures.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "runtime/display/Bitmap.h"

namespace fizzwick {

PicturePtr cardPicture(int card) {
    const Main& main = Main::getInstance();
    return main.bitmapDataMaster->getDataIcon(main.pro->getCollectionStageNo(card),
                                              main.pro->getCollectionStageIndex(card));
}

void addCentred(Container& holder, const PicturePtr& picture, double scale) {
    if (!picture) return;
    auto& bitmap = holder.add<Bitmap>(picture);
    bitmap.setScale(scale);
    // The offset takes the scaled size: a picture 100 wide at scale 0.5 starts at x = -25.
    bitmap.moveTo(-picture->width() * scale / 2, -picture->height() * scale / 2);
}

}  // namespace fizzwick
