#include "game/scene/ItemDrag.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "game/CentredPicture.h"
#include "game/GameScene.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {

constexpr double ICON_SCALE = 1.2;

}  // namespace

ItemDrag::ItemDrag(Main& main, GameScene& scene) : main_(main), scene_(scene), icon_(scene.add<Bitmap>()) {
    icon_.name = "itemSelectedBitmap";
    icon_.touchEnabled = false;
}

void ItemDrag::start(int itemNo) {
    itemNo_ = itemNo;
    icon_.picture = main_.bitmapDataMaster->getItemIcon(itemNo);
    follow();
}

void ItemDrag::follow() {
    if (itemNo_) showCentred(icon_, icon_.picture, ICON_SCALE, iconCentre());
}

void ItemDrag::drop() {
    if (!itemNo_) return;
    const int itemNo = *itemNo_;
    itemNo_.reset();
    icon_.picture = nullptr;

    const Point at = iconCentre();
    if (scene_.stage().useItem(itemNo, static_cast<int>(at.x), static_cast<int>(at.y))) {
        scene_.itemCtrl._del(itemNo);
    }
    scene_.itemCtrl._unlock();
}

Point ItemDrag::iconCentre() const {
    const Point finger = scene_.globalToLocal(runtime().pointer.position());
    return {finger.x, finger.y + ITEM_Y_ZURE};
}

}  // namespace fizzwick
