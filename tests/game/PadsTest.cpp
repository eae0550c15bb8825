#include <gmock/gmock.h>

#include "Play.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pads : public testing::Test {
protected:
    void hold(std::initializer_list<int> items) {
        // The second argument skips the pop-up that otherwise announces an item. The panel slides
        // open afterwards, and nothing can be dragged from it until it has arrived.
        for (const int item : items) scene.registGetItem(item, true);
        play.tickUntil([&] { return panel._isActive(); });
    }
    void pressSlot(int slot) { finger.press(play.middleOf("itemCtrl._in.icon" + std::to_string(slot))); }
    /// What the slots show, as in "##---".
    std::string icons() const {
        std::string shown;
        for (int slot = 0; slot < 5; ++slot) {
            // A slot's icon is its last child. It counts as shown only if it is visible and has a
            // picture, since an emptied slot may keep its icon object.
            const auto& icon = *panel.child("_in.icon" + std::to_string(slot)).children().back();
            shown += icon.isShown() && !icon.bounds().empty() ? '#' : '-';
        }
        return shown;
    }

    // The order matters: the scene is begun from `play`, and the panel and the stage are then
    // taken from that running scene. They are references and hold for this scene only.
    Play play;
    GameScene& scene = play.begin();
    ItemCtrl& panel = scene.itemCtrl;
    TinyStage& stage = play.stage();
    Pointer& finger = play.rig.runtime.pointer;
};

TEST_F(Pads, ADirectionRepeatsUntilTheFingerSlidesOffWhileOkComesOnce) {
    scene.setGameCtrl();
    for (const std::string direction : {"left", "right", "up", "down"}) {
        finger.press(play.middleOf("gameCtrl." + direction + "_btn"));
        play.tick(2);
        // Slides off the button without lifting. The two ticks after it must add nothing to the
        // two repeats already heard.
        finger.move({320, 400});
        play.tick(2);
        finger.release({320, 400});
        // Takes the list and leaves it empty, so that each direction is judged by itself.
        EXPECT_THAT(std::exchange(stage.heard, {}), ElementsAre(direction, direction));
    }
    play.tapOn("gameCtrl.cancel_btn");
    finger.press(play.middleOf("gameCtrl.ok_btn"));
    play.tick(3);
    EXPECT_THAT(stage.heard, ElementsAre("cancel", "ok"));
}

TEST_F(Pads, APressThatEndsBetweenTwoTicksIsHeardOnce) {
    const auto tapQuickly = [&](const std::string& button) {
        const Point at = play.middleOf(button);
        finger.press(at);
        // Pressed and released with no tick between them, so the press has to be remembered until
        // the next tick and then forgotten, or the three ticks would repeat it.
        finger.release(at);
        play.tick(3);
    };
    scene.setGameCtrl();
    tapQuickly("gameCtrl.left_btn");
    scene.setAction1Ctrl();
    tapQuickly("action1Ctrl.right_btn");
    EXPECT_THAT(stage.heard, ElementsAre("left", "right"));
}

TEST_F(Pads, AHeldPaddleSinksAndIsHeardThroughAFadeButNotUnderAPopUp) {
    scene.setAction1Ctrl();
    const Clip& paddle = scene.child("action1Ctrl.right_btn");
    const Point at = paddle.globalBounds().center();
    finger.press(at);
    EXPECT_EQ(paddle.currentFrame(), 2);
    scene.startFade();
    play.tick();
    scene.openMenuPop();
    play.tick(3);
    // The one entry comes from the tick during the fade; the three under the pop-up add none
    // although the finger is still down.
    EXPECT_THAT(stage.heard, ElementsAre("right"));

    // The paddle comes up again even though the pop-up is still open, so it does not stay sunk
    // after closing.
    finger.release(at);
    EXPECT_EQ(paddle.currentFrame(), 1);
}

TEST_F(Pads, OnePadIsActiveAtATime) {
    scene.setCtrl();
    scene.delCtrl();
    scene.setItemCtrl();
    EXPECT_FALSE(panel.visible) << "an empty panel stays shut";

    hold({3});
    scene.setGameCtrl();
    EXPECT_EQ(play.ticksUntil([&] { return !panel.visible; }), 8);
    scene.delCtrl();
    EXPECT_FALSE(play.shows("gameCtrl"));
    // Brings back the pad chosen last, the game pad, and not the item panel that was open before
    // it.
    scene.setCtrl();
    EXPECT_TRUE(play.shows("gameCtrl"));
}

TEST_F(Pads, AnItemIsAnnouncedAndASixthRefused) {
    hold({1, 2, 3, 4});
    EXPECT_TRUE(scene.registGetItem(5));
    play.awaitOpen(play.pops().itemGet);
    play.tapOn("itemGetPop._in.close_btn");
    play.tickUntil([&] { return !scene.isPopUpActive(); });

    // The sixth item is turned down without a pop-up: the call returns false, the panel keeps its
    // five, and a notice appears that goes away by itself.
    EXPECT_FALSE(scene.registGetItem(6));
    EXPECT_FALSE(scene.isPopUpActive());
    EXPECT_TRUE(play.shows("itemMax_mc"));
    EXPECT_FALSE(panel.isExistItem(6));
    EXPECT_EQ(icons(), "#####");
    play.tickUntil([&] { return !play.shows("itemMax_mc"); });
}

TEST_F(Pads, ADropIsOfferedAtTheIconsCentreAndARefusedItemReturns) {
    hold({7, 8});
    pressSlot(0);
    EXPECT_EQ(icons(), "-#---");
    finger.move({200.7, 500.7});
    play.tick();
    const Rect icon = scene.findObject("itemSelectedBitmap")->globalBounds();
    // The icon rides with its centre 75 units above the finger: 500.7 gives 425.7. The stage is
    // told the centre with its fractions cut off, 200 and 425.
    EXPECT_NEAR(icon.center().y, 425.7, 0.01);
    EXPECT_NEAR(icon.width, 120, 0.01);

    scene.registGetItem(9, true);
    // An item won during a drag is not drawn until the drag ends; the slots then show the returned
    // 7, the 8 and the new 9.
    EXPECT_EQ(icons(), "-#---");
    finger.release({200.7, 500.7});
    EXPECT_THAT(stage.heard, ElementsAre("use 7 at 200,425"));
    EXPECT_EQ(icons(), "###--");
}

TEST_F(Pads, UsingAnItemRemovesItsFirstCopyAndTheLastClosesThePanel) {
    stage.acceptsItems = true;
    hold({7, 8, 7});
    pressSlot(2);
    finger.release({300, 400});
    // The dragged copy was in slot 2, but the first 7, in slot 0, is the one removed. The 8
    // therefore moves up to `icon0`, with the other 7 behind it.
    EXPECT_EQ(panel.slotOf(8)->name, "icon0");
    EXPECT_EQ(panel.getItemNum(7), 1);

    panel._del(7);
    pressSlot(0);
    // A finger leaving the screen still completes the drop, unlike the cancelled drag in the next
    // test, so the last item is used and the panel closes within 8 ticks.
    finger.leave();
    EXPECT_EQ(panel.getItemNum(), 0);
    play.tick(8);
    EXPECT_FALSE(panel.visible);
}

TEST_F(Pads, ADragTakenAwayWithTheWindowPutsTheItemBack) {
    // The stage would take the item, so only the cancel can be the reason that it stays in the
    // panel.
    stage.acceptsItems = true;
    hold({7});
    pressSlot(0);
    finger.move({300, 400});
    finger.cancel();
    EXPECT_THAT(stage.heard, IsEmpty());
    EXPECT_EQ(panel.getItemNum(7), 1);
    EXPECT_EQ(icons(), "#----");
    EXPECT_TRUE(scene.findObject("itemSelectedBitmap")->bounds().empty()) << "the icon still rides";
}

TEST_F(Pads, NothingIsDraggedFromASlidingPanelOrAnEmptySlot) {
    scene.registGetItem(7, true);
    // Seven ticks leave the panel one short of open. The press must not take hold then, nor start
    // a drag once the next tick has opened it.
    play.tick(7);
    pressSlot(0);
    finger.release({300, 400});
    play.tick();
    ASSERT_TRUE(panel._isActive());
    // Only one item is held, so slot 1 is empty although the panel is now open.
    pressSlot(1);
    finger.release({300, 400});
    EXPECT_THAT(stage.heard, IsEmpty());
}

}  // namespace
}  // namespace fizzwick
