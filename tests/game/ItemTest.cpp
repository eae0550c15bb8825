#include "game/Item.h"

#include <gmock/gmock.h>

#include <fstream>

#include "game/IFQuarnStage.h"
#include "headless/Headless.h"
#include "runtime/assets/Library.h"

namespace fizzwick {
namespace {

// The drawer exists on frame 2 only, so its cake must not be reported until the stage gets there.
constexpr const char* SHELF = R"(
Shelf:
  frames: 2
  children:
    - {name: key, use: Item, with: {item: KEY}, x: 100, y: 100}
    - {name: controller, use: GameCtrlItem, x: 300, y: 100}
    - {name: drawer, on: 2, children: [{use: Item, with: {item: CAKE, art: items/EGG}}]}
)";

class ShelfStage final : public IFQuarnStage {
public:
    ShelfStage() { load("Shelf"); }

    std::vector<std::string> items;

    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
    void registItem(Item& item) override { items.push_back(item.itemName()); }
    bool useItem(int /*itemNo*/, int /*x*/, int /*y*/) override { return false; }
    Rect getDisplayArea() const override { return {}; }
};

TEST(Item, AnnouncesItselfWhenItsFrameIsShownAndTakesTouchesAllRound) {
    const TempDir assets;
    // Copied so that the extra layout can be written beside the real ones without touching them.
    for (const char* folder : {"game", "items", "ui"}) {
        std::filesystem::copy(findAssets() / folder, assets.path() / folder);
    }
    std::ofstream(assets.path() / "game/shelf.yaml") << SHELF;
    Library library(assets.path());
    Headless rig({.library = &library});
    // The layout names its classes as text, so they are registered before the stage is built from
    // it.
    rig.runtime.classes.add<Item>("Item");
    rig.runtime.classes.add<GAMECTRL>("GAMECTRL");

    auto& stage = rig.runtime.stage().add<ShelfStage>();
    EXPECT_THAT(stage.items, testing::ElementsAre("KEY", "GAMECTRL"));
    // The controller has reported itself like the key, yet it is not shown.
    EXPECT_FALSE(stage.child("controller").visible);
    // The key stands at (100, 100); the other two points lie 40 units off on both axes, in
    // opposite corners.
    for (const Point touch : {Point{100, 100}, Point{60, 140}, Point{140, 60}}) {
        EXPECT_EQ(Pointer::targetAt(touch).name, "key");
    }
    // One tick takes the stage to its second frame, where the cake appears and reports after the
    // other two.
    rig.tick();
    EXPECT_THAT(stage.items, testing::ElementsAre("KEY", "GAMECTRL", "CAKE"));
}

}  // namespace
}  // namespace fizzwick
