#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/pads/IFCtrl.h"

namespace fizzwick {

/// The item panel: up to five items, each of which can be dragged into the stage. It slides up with its first
/// item and down with its last.
class ItemCtrl final : public IFCtrl {
public:
    static constexpr std::size_t ITEM_NUM_MAX = 5;

    ItemCtrl();

    void _init(Main& main, GameScene& scene) override;
    void play_loop() override;
    /// Refused while the panel is empty.
    void _open() override;
    void _close() override;
    bool _isActive() const override { return stat_ == Stat::Opened; }

    /// False when the panel is full.
    bool _add(int itemNo);
    /// Removes the first of that item; false if there is none.
    bool _del(int itemNo);
    bool isExistItem(int itemNo) const { return slotOf(itemNo) != nullptr; }
    /// How many of that item are held; how many items in all for a negative number.
    int getItemNum(int itemNo = -1) const;
    /// The first slot that holds the item; null if none does.
    Clip* slotOf(int itemNo) const;

    /// The drag is over.
    void _unlock();

private:
    enum class Stat { Closed, Opening, Opened, Closing };

    void enter(Stat stat);
    void pickUp(std::size_t slot);
    void redraw();

    Clip& _in = child("_in");
    std::array<Clip*, ITEM_NUM_MAX> slots_{};
    std::array<Container*, ITEM_NUM_MAX> icons_{};
    std::vector<int> itemVector;
    std::optional<std::size_t> draggedSlot_;
    Stat stat_ = Stat::Closed;
    int moveCnt = 0;
};

}  // namespace fizzwick
