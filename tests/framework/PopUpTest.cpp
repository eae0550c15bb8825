/*
 * Steps pop-ups by hand through play_loop() and checks how long they take to open and close, how
 * they fade and slide, who is told of being in front, and how timeline-driven ones follow their
 * frames. The fixture is itself the host: tests add pop-ups to its popUps, open and close them
 * through it, and read the state after each step. No test waits for real time.
 */
#include <gtest/gtest.h>

#include "framework/popup/FramePopUp.h"
#include "framework/popup/PopUpHost.h"
#include "support/RunningGame.h"

namespace fizzwick {
namespace {

/// Notes its number with "-" when it goes behind and with "+" when it comes to the front.
class Fading final : public PopUp {
public:
    Fading(PopUpHost& host, std::string& log, double seconds, FadeType fade = FADE_TYPE_ALL)
        : PopUp(Main::getInstance(), host, "fx/star", seconds, seconds, fade), log_(log) {}

    void toHaimen() override { log_ += name + "-"; }
    void toSaizenmen() override { log_ += name + "+"; }

private:
    std::string& log_;
};

// A timeline-driven pop-up with one close button, whose activeUntil decides whether it still
// counts as active while closing.
class Framed final : public FramePopUp {
public:
    Framed(PopUpHost& host, ActiveUntil activeUntil)
        : FramePopUp(Main::getInstance(), host, "AnkeEndPop", activeUntil) {}

    void _init() override { closeOnTap(close_btn); }

    Clip& close_btn = _in.child("close_btn");
};

class PopUps : public testing::Test, public PopUpHost {
protected:
    template <class Pop, class... Args>
    Pop& add(Args&&... args) {
        return popUps.add<Pop>(game.main, *this, std::forward<Args>(args)...);
    }
    int ticksUntil(const PopUp& popUp, PopUp::Stat stat) {
        // The limit of 100 ends the loop when a pop-up never reaches the state, and the caller's
        // comparison then fails.
        int ticks = 0;
        for (; popUp.stat() != stat && ticks < 100; ++ticks) popUps.play_loop();
        return ticks;
    }
    // The pop-ups live in the base class, which outlives the game member, so they are dropped here
    // while the game they were built with still exists.
    void TearDown() override { popUps = {}; }

    std::string log;
    RunningGame game;
};

TEST_F(PopUps, OpenAndCloseInTheirTime) {
    // Seconds become ticks at 24 a second, rounded up and at least one: 0.3 gives 7.2 and so 8,
    // and 0 gives 1.
    for (const auto& [seconds, ticks] : {std::pair{1.0, 24}, {0.5, 12}, {0.3, 8}, {0.0, 1}}) {
        auto& popUp = add<Fading>(log, seconds);
        openPopUp(popUp);
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_OPENED), ticks);
        EXPECT_TRUE(popUp.visible && popUp.alpha == 1 && popUp.x() == 0);
        closePopUp(popUp);
        EXPECT_FALSE(popUp._isActive());
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_CLOSED), ticks);
        // A closed pop-up is parked at x 5000 as well as made invisible.
        EXPECT_TRUE(!popUp.visible && popUp.x() == 5000);
    }
}

TEST_F(PopUps, FadeAndSlideAsAsked) {
    // Half a second is 12 ticks, so one step covers a twelfth: the alpha becomes 1/12 and 120
    // shrinks to 110. The close-only one is opaque from the start.
    auto& both = add<Fading>(log, 0.5);
    auto& outOnly = add<Fading>(log, 0.5, PopUp::FADE_TYPE_CLOSE);
    both.openFrom({120, 0});
    outOnly._open();
    popUps.play_loop();
    EXPECT_DOUBLE_EQ(both.alpha, 1.0 / 12);
    EXPECT_EQ(both.x(), 110);
    EXPECT_EQ(outOnly.alpha, 1);

    outOnly.closeTo({0, 240});  // Counts on from the one tick of its opening.
    popUps.play_loop();
    EXPECT_DOUBLE_EQ(outOnly.alpha, 1 - 2.0 / 12);
    // The slide begins afresh, one step of 240 / 12, although the fade is already at its second.
    EXPECT_EQ(outOnly.y(), 20);
}

TEST_F(PopUps, AreToldWhoIsInFront) {
    std::vector<PopUp*> stack;
    // The order of adding decides who is in front, not the order of opening. With zero seconds one
    // step finishes a close.
    for (const char* number : {"0", "1", "2"}) stack.emplace_back(&add<Fading>(log, 0))->name = number;
    const auto open = [&](std::size_t place) {
        openPopUp(*stack[place]);
        return std::exchange(log, {});
    };
    const auto close = [&](std::size_t place) {
        closePopUp(*stack[place]);
        popUps.play_loop();
        return std::exchange(log, {});
    };
    EXPECT_EQ(open(1), "");
    // Number 0 opens beneath 1, which is already open, and so hears at once that it is behind.
    EXPECT_EQ(open(0), "0-");
    EXPECT_EQ(open(2), "1-0-");
    // Only the new front one is told. Number 0 was behind before and hears nothing.
    EXPECT_EQ(close(2), "1+");
    EXPECT_EQ(close(0), "0-");
    EXPECT_EQ(close(1), "");
    EXPECT_FALSE(popUps.anyActive());
}

TEST_F(PopUps, FrameDrivenOnesStepTheirTimelineAndCloseOnlyOnceOpen) {
    for (const auto activeUntil : {FramePopUp::ActiveUntil::Closing, FramePopUp::ActiveUntil::Closed}) {
        auto& popUp = add<Framed>(activeUntil);
        openPopUp(popUp);
        // Each step moves one frame, from 1 up to 13 in twelve steps.
        for (int frame = 2; frame <= 13; ++frame) {
            popUps.play_loop();
            EXPECT_EQ(popUp.currentFrame(), frame);
        }
        // Still opening, so this tap must be ignored: the next step completes the opening as
        // usual.
        game.tap(popUp.close_btn);
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_OPENED), 1);
        for (int ticks = 0; ticks < 5; ++ticks) popUps.play_loop();
        // Five more steps end at 15, where the open timeline rests until it is closed.
        EXPECT_EQ(popUp.currentFrame(), 15);

        game.tap(popUp.close_btn);
        EXPECT_TRUE(game.rig.audio.isPlaying("ClickSound"));
        EXPECT_EQ(popUp._isActive(), activeUntil == FramePopUp::ActiveUntil::Closed);
        // Six steps lead from frame 15 to 21, the end of the closing part.
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_CLOSED), 6);
        EXPECT_EQ(popUp.currentFrame(), 21);
    }
}

}  // namespace
}  // namespace fizzwick
