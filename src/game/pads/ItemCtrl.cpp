/*
 * Shows the held items in five slots and slides the panel up and down. `enter` sets up each state,
 * and `play_loop` carries a slide on to its resting state. Items fill the slots from the first
 * without gaps, so a slot's index is also the item's index in `itemVector`, and `redraw` rebuilds
 * the icons after a change. During a drag the other icons hold still until `_unlock`, though the
 * list itself may already have changed.
 */
#include "game/pads/ItemCtrl.h"

#include <algorithm>

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "game/GameScene.h"
#include "popups/Pictures.h"

namespace fizzwick {

namespace {

constexpr double STD_Y_OPENED = 0;
constexpr double STD_Y_CLOSED = 80;
constexpr int MOVE_CNT_MAX = 7;
// 80 / 7 is about 11.4 a tick. After seven such moves the eighth tick enters the resting state,
// which sets the exact position and drops any rounding error.
constexpr double MOVE_STEP = (STD_Y_CLOSED - STD_Y_OPENED) / MOVE_CNT_MAX;

}  // namespace

ItemCtrl::ItemCtrl() : IFCtrl("ItemCtrl") {
    for (std::size_t slot = 0; slot < ITEM_NUM_MAX; ++slot) {
        slots_[slot] = &_in.child("icon" + std::to_string(slot));
        icons_[slot] = &slots_[slot]->add<Container>();
        slots_[slot]->touchChildren = false;
    }
    foreseen = true;  // It slides up by itself when the first item comes, in the middle of play.
    enter(Stat::Closed);
}

void ItemCtrl::_init(Main& main, GameScene& scene) {
    IFCtrl::_init(main, scene);
    for (std::size_t slot = 0; slot < ITEM_NUM_MAX; ++slot) {
        main.myClickManager->addEventListenerDown(*slots_[slot], [this, slot] { pickUp(slot); });
        main.myClickManager->setDownMeido(*slots_[slot], 0);
    }
}

void ItemCtrl::play_loop() {
    if (stat_ == Stat::Opened || stat_ == Stat::Closed) return;
    const bool opening = stat_ == Stat::Opening;
    if (moveCnt < MOVE_CNT_MAX) {
        ++moveCnt;
        _in.moveBy(0, opening ? -MOVE_STEP : MOVE_STEP);
    } else {
        enter(opening ? Stat::Opened : Stat::Closed);
    }
}

void ItemCtrl::_open() {
    if (!itemVector.empty() && (stat_ == Stat::Closed || stat_ == Stat::Closing)) enter(Stat::Opening);
}

void ItemCtrl::_close() {
    if (stat_ == Stat::Opened || stat_ == Stat::Opening) enter(Stat::Closing);
}

bool ItemCtrl::_add(int itemNo) {
    if (itemVector.size() == ITEM_NUM_MAX) return false;
    itemVector.push_back(itemNo);
    redraw();
    // Only the first item opens the panel, so one that was closed with items in it stays closed
    // when more are added.
    if (itemVector.size() == 1) _open();
    return true;
}

bool ItemCtrl::_del(int itemNo) {
    const auto held = std::ranges::find(itemVector, itemNo);
    if (held == itemVector.end()) return false;
    itemVector.erase(held);
    redraw();
    if (itemVector.empty()) _close();
    return true;
}

int ItemCtrl::getItemNum(int itemNo) const {
    return static_cast<int>(itemNo < 0 ? std::ssize(itemVector) : std::ranges::count(itemVector, itemNo));
}

Clip* ItemCtrl::slotOf(int itemNo) const {
    const auto held = std::ranges::find(itemVector, itemNo);
    return held == itemVector.end() ? nullptr : slots_[static_cast<std::size_t>(held - itemVector.begin())];
}

void ItemCtrl::_unlock() {
    // The reset comes first, or `redraw` would clear the dragged slot alone and leave the other
    // icons as they were before the drop.
    draggedSlot_.reset();
    redraw();
}

void ItemCtrl::enter(Stat stat) {
    stat_ = stat;
    moveCnt = 0;
    visible = stat != Stat::Closed;
    // Each slide starts from the far end, whatever was under way.
    const bool up = stat == Stat::Opened || stat == Stat::Closing;
    _in.setY(up ? STD_Y_OPENED : STD_Y_CLOSED);
    // The icons stay hidden while the panel rises and appear once it is up; on the way down they
    // remain visible.
    for (Container* icon : icons_) icon->visible = up;
}

void ItemCtrl::pickUp(std::size_t slot) {
    // A slot past the end of the list is empty, and a second touch cannot start another drag until
    // `_unlock`.
    if (!_isActive() || draggedSlot_ || slot >= itemVector.size()) return;
    draggedSlot_ = slot;
    scene().drugItem(itemVector[slot]);
    redraw();
}

void ItemCtrl::redraw() {
    // Nothing shifts under the player's finger: the other slots wait for the drop.
    if (draggedSlot_) {
        icons_[*draggedSlot_]->removeAllChildren();
        return;
    }
    for (Container* icon : icons_) icon->removeAllChildren();
    for (std::size_t slot = 0; slot < itemVector.size(); ++slot) {
        addCentred(*icons_[slot], main().bitmapDataMaster->getItemIcon(itemVector[slot]));
    }
}

}  // namespace fizzwick
