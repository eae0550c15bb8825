#include "game/Item.h"

#include "game/IFQuarnStage.h"

namespace fizzwick {

namespace {

constexpr int ANCESTORS_MAX = 20;

IFQuarnStage* stageAround(const Item& item) {
    Container* ancestor = item.parent();
    for (int level = 0; level < ANCESTORS_MAX && ancestor != nullptr; ++level) {
        if (auto* stage = dynamic_cast<IFQuarnStage*>(ancestor)) return stage;
        ancestor = ancestor->parent();
    }
    return nullptr;
}

}  // namespace

void Item::onPlaced() {
    // The stage reads the item's number from the target of the touch, so that must never be a part of the
    // art.
    touchChildren = false;
    if (IFQuarnStage* stage = stageAround(*this)) stage->registItem(*this);
}

void GAMECTRL::onPlaced() {
    hide();
    Item::onPlaced();
}

}  // namespace fizzwick
