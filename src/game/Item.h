#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// Something to take, placed in a stage with `{use: Item, with: {item: KEY}}`. It finds the stage that it
/// lies in and announces itself there.
class Item : public Clip {
public:
    /// Its name in the item table.
    const std::string& itemName() const { return param("item"); }

protected:
    void onPlaced() override;
};

/// The game controller, `{use: GameCtrlItem}`: hidden until its stage shows it.
class GAMECTRL final : public Item {
protected:
    void onPlaced() override;
};

}  // namespace fizzwick
