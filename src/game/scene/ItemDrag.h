#pragma once

#include <optional>

#include "runtime/core/Geometry.h"

namespace fizzwick {

class Container;
class GameScene;
class Main;

/// An item on its way from the panel to the stage. Its icon rides above the finger, which would hide it.
class ItemDrag final {
public:
    static constexpr int ITEM_Y_ZURE = -75;

    /// Adds the icon to the scene.
    ItemDrag(Main& main, GameScene& scene);

    Container& icon() const { return icon_; }

    void start(int itemNo);
    void follow();
    /// Offers the item, if one is being dragged, to the stage at the icon's centre.
    void drop();
    /// Puts the item back in the panel unoffered.
    void cancel();

private:
    Point iconCentre() const;
    /// Ends the drag, and answers what was dragged.
    std::optional<int> end();

    Main& main_;
    GameScene& scene_;
    Container& icon_;
    std::optional<int> itemNo_;
};

}  // namespace fizzwick
