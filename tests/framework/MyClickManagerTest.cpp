/*
 * Sends pointer events through a headless stage to a click manager and checks which handlers run,
 * how a pressed object is tinted, and what becomes of registrations when objects are disabled,
 * moved or destroyed. The fixture has a panel holding one button, and handlers append letters to a
 * log, so a whole gesture is compared as a string. Listeners on the panel also see touches on the
 * button, which lies inside it.
 */
#include "framework/MyClickManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless/Headless.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace fizzwick {
namespace {

// ON lies inside the button's 100 by 100 square, OFF outside it.
constexpr Point ON{50, 50};
constexpr Point OFF{300, 300};

class Touches : public testing::Test {
protected:
    static Clip& addButton(Container& parent) {
        Clip& added = parent.add<Clip>();
        added.add<Shape>(Rect{0, 0, 100, 100});
        return added;
    }
    auto note(char event) {
        return [this, event] { log += event; };
    }
    double brightness() const { return button.colorTransform.redMultiplier; }

    Headless rig;
    Pointer& finger = rig.runtime.pointer;
    // The value is added to full brightness while an object is pressed, so 1 becomes 0.7.
    MyClickManager clicks{-0.3};
    Clip& panel = rig.runtime.stage().add<Clip>();
    // Members are built in the order declared, so the panel must stand above the button that goes
    // into it.
    Clip& button = addButton(panel);
    std::string log;
};

// Leaving ends the press at once and takes the tint away. Coming back before the release does not
// revive it.
TEST_F(Touches, ATapIsAPressAndAReleaseWithoutLeaving) {
    clicks.addEventListener(button, note('t'));
    finger.press(ON);
    EXPECT_DOUBLE_EQ(brightness(), 0.7);
    EXPECT_TRUE(clicks.is_down(button));
    finger.move(OFF);
    EXPECT_EQ(brightness(), 1);
    finger.move(ON);
    finger.release(ON);
    EXPECT_EQ(log, "");

    rig.tap(ON);
    EXPECT_EQ(log, "t");
    EXPECT_EQ(brightness(), 1);
}

TEST_F(Touches, TapAndPressHandlersReplaceEachOtherAndTheRestStay) {
    clicks.addEventListenerOut(button, note('o'));
    clicks.addEventListenerMove(button, note('m'));
    // One stroke is a full tap, then a press that moves inside the button, leaves it and is
    // released outside.
    const auto stroke = [&] {
        rig.tap(ON);
        finger.press(ON);
        finger.move({60, 60});
        finger.move(OFF);
        finger.release(OFF);
        return std::exchange(log, {});
    };
    // With no tap or press handler the button is never held, so the out handler stays silent while
    // moves are still heard.
    EXPECT_EQ(stroke(), "m");
    clicks.addEventListener(button, note('t'));
    EXPECT_EQ(stroke(), "tmo");
    clicks.addEventListenerDown(button, note('d'));
    // Both presses of the stroke give a d, and the t is gone because the press handler took its
    // place.
    EXPECT_EQ(stroke(), "ddmo");
    clicks.addEventListenerDownUp(button, note('d'), note('u'));
    // The tap gives d and u. The second press gives only d, since its release falls outside the
    // button.
    EXPECT_EQ(stroke(), "dudmo");
    clicks.setClickFlg(button, false);
    EXPECT_EQ(stroke(), "");
    EXPECT_FALSE(clicks.getClickFlg(button));
    // An object the manager does not know counts as enabled.
    EXPECT_TRUE(clicks.getClickFlg(panel)) << "not registered";
}

// Pressed or not, and whatever else is registered or refused.
TEST_F(Touches, ARollOverHandlerHearsThePointerComeOntoTheObject) {
    clicks.addEventListenerOver(button, note('v'));
    finger.move(OFF);
    finger.move(ON);
    finger.move({60, 60});
    // One v for coming on. The move to 60, 60 stays within the button and adds none.
    EXPECT_EQ(std::exchange(log, {}), "v");
    clicks.addEventListener(button, note('t'));
    rig.tap(ON);
    EXPECT_EQ(std::exchange(log, {}), "t") << "it still takes taps";
    clicks.setClickFlg(button, false);
    finger.press(OFF);
    finger.move(ON);
    finger.release(ON);
    // The disabled button takes no tap but still hears the pointer arrive, even with the finger
    // already down.
    EXPECT_EQ(std::exchange(log, {}), "v");
    // Removing at the panel also drops what is registered for the button inside it.
    clicks.removeEventListenerAll(panel);
    finger.move(OFF);
    finger.move(ON);
    EXPECT_EQ(log, "");
}

TEST_F(Touches, AReleaseHandlerNeedsNoPressAndACancelledPressIsNoTap) {
    clicks.addEventListenerUP(button, note('u'));
    finger.press(OFF);
    finger.release(ON);
    clicks.addEventListener(button, note('t'));
    finger.press(ON);
    EXPECT_TRUE(clicks.downCancel(button));
    finger.release(ON);
    // The single u comes from the first release. The one after downCancel adds neither a t nor a
    // second u.
    EXPECT_EQ(log, "u");
}

TEST_F(Touches, AnUnseenObjectIsNotTintedAndOneThatSlipsAwayIsFound) {
    clicks.addEventListener(button, note('t'));
    button.alpha = 0;
    finger.press(ON);
    EXPECT_EQ(brightness(), 1);
    EXPECT_EQ(clicks.searchUpErrorMC(), nullptr);
    // The button moves away under a resting finger, so no pointer event reports that it left. The
    // search has to notice it by position.
    button.setX(400);
    EXPECT_EQ(clicks.searchUpErrorMC(), &button);
}

TEST_F(Touches, TheKeysAreThoseOfTheInnermostTarget) {
    std::vector<std::pair<int, int>> keys;
    // The listener sits on the panel, but the keys are looked up for the event's target. The
    // button is the target first and has no keys, giving 0 and 0. Once the panel stops passing
    // touches to its children it is the target itself and gives 7 and 9.
    clicks.addEventListener(panel, [&](const PointerEvent& event) {
        keys.emplace_back(clicks.getKey(event), clicks.getKeySUB(event));
    });
    clicks.setKey(panel, 7);
    clicks.setKeySUB(panel, 9);
    rig.tap(ON);
    panel.touchChildren = false;
    rig.tap(ON);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{0, 0}, {7, 9}}));
}

TEST_F(Touches, AHandlerMayDropEverythingBelowAContainer) {
    Clip& stranger = addButton(rig.runtime.stage());
    stranger.setX(400);
    clicks.setKey(stranger, 1);
    clicks.addEventListener(panel, note('p'));
    clicks.addEventListener(button, [this] {
        // The handler removes its own entry while it runs, along with the panel's. The same tap
        // must then not reach the panel's handler, so no p appears.
        clicks.removeEventListenerAll(panel);
        log += 'b';
    });
    rig.tap(ON);
    rig.tap(ON);
    EXPECT_EQ(log, "b");
    EXPECT_FALSE(clicks.hitCheck(button));
    EXPECT_TRUE(clicks.hitCheck(panel));
    // The stranger lies beside the panel, not in it, and keeps its registration.
    EXPECT_TRUE(clicks.hitCheck(stranger));
}

TEST_F(Touches, AnEntryOutlivesItsObjectHarmlessly) {
    clicks.addEventListener(button, note('t'));
    finger.press(ON);
    button.removeFromParent();
    // The sweep destroys the detached button while its press is still open, so the later release
    // and search meet an entry without an object.
    rig.runtime.sweep();
    EXPECT_EQ(clicks.searchUpErrorMC(), nullptr);
    // A new button at a reused address must not inherit the dead one's entry, so an address alone
    // may not identify it.
    EXPECT_FALSE(clicks.hitCheck(addButton(panel)));  // Quite likely at the same address.
    finger.release(ON);
    clicks.removeEventListenerAll(panel);
    EXPECT_EQ(log, "");
}

TEST_F(Touches, AButtonReturnsToItsOwnRestingBrightness) {
    clicks.addEventListener(button, note('t'));
    clicks.setDefaultMeido(button, -0.5);
    EXPECT_DOUBLE_EQ(brightness(), 0.5);
    finger.press(ON);
    // The pressed brightness is 1 - 0.3 whatever the resting one is, not 0.5 - 0.3, so this button
    // gets lighter when pressed.
    EXPECT_DOUBLE_EQ(brightness(), 0.7);
    finger.release(ON);
    EXPECT_DOUBLE_EQ(brightness(), 0.5);
}

}  // namespace
}  // namespace fizzwick
