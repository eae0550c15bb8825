#include "game/scene/ItemDrag.h"

#include <utility>

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "game/GameScene.h"
#include "popups/Pictures.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {

constexpr double ICON_SCALE = 1.2;

}  // namespace

ItemDrag::ItemDrag(Main& main, GameScene& scene) : main_(main), scene_(scene), icon_(scene.add<Container>()) {
    icon_.name = "itemSelectedBitmap";
    icon_.setTouchable(false);
}

void ItemDrag::start(int itemNo) {
    itemNo_ = itemNo;
    addCentred(icon_, main_.bitmapDataMaster->getItemIcon(itemNo), ICON_SCALE);
    follow();
}

void ItemDrag::follow() {
    if (itemNo_) icon_.moveTo(iconCentre());
}

std::optional<int> ItemDrag::end() {
    icon_.removeAllChildren();
    return std::exchange(itemNo_, std::nullopt);
}

void ItemDrag::cancel() {
    if (end()) scene_.itemCtrl._unlock();
}

void ItemDrag::drop() {
    const std::optional<int> dragged = end();
    if (!dragged) return;
    const int itemNo = *dragged;

    // A pointer can leave a window, where a finger cannot leave a phone's screen: an item let go where the
    // screen does not reach would act on what the player cannot see, so it goes back to the panel.
    const Point at = iconCentre();
    if (main_.visibleArea().contains(at) &&
        scene_.stage().useItem(itemNo, static_cast<int>(at.x), static_cast<int>(at.y))) {
        scene_.itemCtrl._del(itemNo);
    }
    scene_.itemCtrl._unlock();
}

Point ItemDrag::iconCentre() const {
    const Point finger = scene_.globalToLocal(runtime().pointer.position());
    return {finger.x, finger.y + ITEM_Y_ZURE};
}

}  // namespace fizzwick
