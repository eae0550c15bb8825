/*
 * Checks how clips step through frames, run their cues, jump, follow keyed placements and keep
 * what code sets on them, then how timers and stored values behave. A timeline test writes its
 * clips as YAML into a Sandbox, places them, drives them by ticks or jumps, and reads back frames,
 * positions or the trace of sounds. The Sandbox is made first, since its rig holds the runtime
 * that listeners connect to. Listeners meant to hear frame 1 must be connected before place(),
 * which already runs that frame's cues.
 */
#include <gmock/gmock.h>

#include "Sandbox.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the sound cues, which make a handy trace of the scripts that ran.
class Scripts final {
public:
    // Empties the log as it hands it over, so each expectation sees only what ran since the last
    // take.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    // Public so that tests can add marks of their own among the sounds. Declared before listener_,
    // so it is built first and outlives the callback that writes to it.
    std::vector<std::string> log;

private:
    // The callback holds this, so the object must stay where it was made.
    Connection listener_ =
        runtime().soundCue.connect([this](const std::string& name) { log.push_back(name); });
};

// Placing gives "one" and "once". The first tick gives "two" and then both listeners in order of
// connection; the second wraps to frame 1 and gives "one" again. The single-frame clip does not
// repeat its cue, and hiding a clip does not stop its cues.
TEST(Timeline, ClipsAdvanceBeforeListenersAndWrapRound) {
    Sandbox box("loop: {frames: 2, cues: {1: sound one, 2: sound two}}\nstill: {cues: {1: sound once}}");
    Scripts scripts;
    box.place("loop").hide();
    box.place("still");
    const auto first = runtime().ticked.connect([&] { scripts.log.emplace_back("first"); });
    const auto second = runtime().ticked.connect([&] { scripts.log.emplace_back("second"); });
    box.tick(2);
    EXPECT_THAT(scripts.take(),
                ElementsAre("one", "once", "two", "first", "second", "one", "first", "second"));
}

// On the first tick the host reaches frame 2, which sends the stopped clip to 3 and brings in the
// new one at 1. Neither may also advance in that tick, or they would read 4 and 2 already.
TEST(Timeline, AClipStartedDuringATickFirstAdvancesOnTheNext) {
    Sandbox box(R"(
both:
  frames: 9
  cues: {2: [goto 3 late]}
  children:
    - {name: late, frames: 9, cues: {1: stop}}
    - {name: new, frames: 9, on: 2-}
)");
    const Clip& both = box.place("both");
    box.tick();
    EXPECT_EQ(both.child("late").currentFrame(), 3);
    EXPECT_EQ(both.child("new").currentFrame(), 1);
    box.tick();
    EXPECT_EQ(both.child("late").currentFrame(), 4);
    EXPECT_EQ(both.child("new").currentFrame(), 2);
}

TEST(Timeline, AJumpIsCompleteWhenItReturnsAndSkipsWhatLiesBetween) {
    Sandbox box(R"(
far:
  frames: 9
  labels: {EARLY: 2, LATE: 6}
  cues: {3: sound skipped, 6: [sound own, stop]}
  children: [{name: guest, on: 5-, cues: {1: sound guest}}]
# The first newcomer's script jumps to where the second one is gone before its own script, or the host's own
# cue of that frame, could run.
host:
  frames: 3
  labels: {AWAY: 3}
  cues: {2: sound left}
  children:
    - {name: jumper, on: 2, frames: 2, cues: {1: [goto AWAY parent]}}
    - {name: never, on: 2, frames: 2, cues: {1: [sound never]}}
)");
    Scripts scripts;
    Clip& far = box.place("far");
    EXPECT_EQ(far.currentLabel(), "");
    far.gotoAndPlay("LATE");
    EXPECT_THAT(scripts.take(), ElementsAre("guest", "own"));
    EXPECT_FALSE(far.isPlaying());
    // The clip is on frame 6 already, so no cue runs again, not even its stop, and it is left
    // playing.
    far.gotoAndPlay("LATE");
    EXPECT_THAT(scripts.take(), IsEmpty());
    EXPECT_TRUE(far.isPlaying());

    // Frames 5 and 6 both lie in the guest's span, so stepping back must keep the same object and
    // not run its cue anew.
    const Clip* guest = far.find("guest");
    far.gotoAndStop(6);
    far.gotoAndStop(5);
    EXPECT_THAT(scripts.take(), IsEmpty());
    EXPECT_EQ(far.find("guest"), guest);
    EXPECT_EQ(far.currentLabel(), "EARLY");
    EXPECT_THROW(far.gotoAndStop("NEVER"), SourceError);

    Clip& host = box.place("host");
    host.gotoAndStop(2);
    EXPECT_EQ(host.currentFrame(), 3);
    EXPECT_THAT(scripts.take(), IsEmpty());
}

TEST(Timeline, WhatCodeSetsOnAChildStays) {
    Sandbox box(R"(
race:
  frames: 5
  children:
    - {name: hidden, use: disc, keys: &run {5: {x: 40, ease: linear}}}
    - {name: moved, use: disc, keys: *run}
    - {name: taken, use: disc, on: 1-3, keys: *run}
)");
    Clip& race = box.place("race");
    race.child("hidden").hide();
    race.child("moved").setY(7);
    Clip& taken = race.child("taken");
    // Under a new parent the clip outlives its span of 1-3, and its keys no longer move it.
    race.child("moved").addChild(taken);
    box.tick(4);
    EXPECT_FALSE(race.child("hidden").visible);
    EXPECT_EQ(race.child("hidden").x(), 40);
    EXPECT_EQ(race.child("moved").position(), (Point{0, 7}));
    EXPECT_EQ(race.find("moved.taken"), &taken);
    EXPECT_EQ(race.findObject("moved."), nullptr);
    EXPECT_EQ(taken.x(), 0);
}

TEST(Timeline, EachStateHasChildrenOfItsOwnInTheirPlaceInTheStack) {
    Sandbox box(
        "door: {children: [{name: frame, use: ring}], states: {A: [{name: _in, use: disc}], B: [{name: _in, "
        "use: disc}]}}");
    Clip& door = box.place("door");
    const Clip& added = door.add<Clip>();
    door.child("_in").hide();
    // States do not play on by themselves: a tick leaves the door in A.
    box.tick();
    EXPECT_EQ(door.currentLabel(), "A");
    door.gotoAndStop("B");
    // B's child shares only its name with the one hidden in A. It takes index 1, below the clip
    // that code added.
    EXPECT_TRUE(door.child("_in").visible);
    EXPECT_EQ(door.childIndex(door.child("_in")), 1);
    EXPECT_EQ(door.childIndex(added), 2);
    EXPECT_EQ(added.currentLabel(), "");
}

TEST(Timeline, KeysRestTravelAndArc) {
    Sandbox box(R"(
hop:
  frames: 20
  children:
    - name: ball
      use: disc
      keys:
        - {9: {x: 80, in: 4, ease: linear}, 13: {x: 0, arc: 30}}
        - {7: {visible: false}}
    - {name: drop, use: disc, keys: {12: {y: 100, ease: bounce}}}
)");
    Clip& hop = box.place("hop");
    // With in: 4 the move to 80 starts at frame 5, so frame 6 is at 20. Frame 11 is halfway from 9
    // to 13: x is 40 and the arc is at its full height, y -30. The second set of keys hides the
    // ball from 7 on.
    for (const auto& [frame, at] :
         {std::pair{5, Point{0, 0}}, {6, {20, 0}}, {9, {80, 0}}, {11, {40, -30}}, {20, {0, 0}}}) {
        hop.gotoAndStop(frame);
        EXPECT_NEAR(hop.child("ball").x(), at.x, 1e-9) << frame;
        EXPECT_NEAR(hop.child("ball").y(), at.y, 1e-9) << frame;
        EXPECT_EQ(hop.child("ball").visible, frame < 7);
    }
    // A bounce falls, then rises less after each landing.
    for (const auto& [frame, y] : {std::pair{3, 25.0}, {5, 100.0}, {7, 75.0}, {9, 100.0}, {10, 93.75}}) {
        // From frame 1 to 12 is 11 steps, so frame 3 is at t = 2/11, where 7.5625 t² = 0.25 gives
        // y 25. It lands at 5 and 9.
        hop.gotoAndStop(frame);
        EXPECT_NEAR(hop.child("drop").y(), y, 1e-9) << frame;
    }
}

TEST(Timeline, BoundsTakeInHiddenChildren) {
    Sandbox box("pair: {children: [{box: [0, 0, 10, 10]}, {box: [0, 0, 10, 20], x: 90, visible: false}]}");
    Clip& pair = box.place("pair");
    pair.moveTo(5, 5);
    pair.setScale(2);
    // A clip's own bounds leave out its position and scale: 0 to 10 joined with 90 to 100 is 100
    // wide. The global ones apply both.
    EXPECT_EQ(pair.bounds(), (Rect{0, 0, 100, 20}));
    EXPECT_EQ(pair.globalBounds(), (Rect{5, 5, 200, 40}));
}

TEST(Timeline, WhatAScriptRemovesLivesUntilTheTickIsOver) {
    Sandbox box("outer: {children: [{name: inner, frames: 3, cues: {2: [call leave, call unheard]}}]}");
    Clip& outer = box.place("outer");
    const Watched<Clip> inner = &outer.child("inner");
    outer.onCall("leave", [&] { outer.removeFromParent(); });
    bool aliveForListeners = false;
    const auto listener = runtime().ticked.connect([&] { aliveForListeners = inner.get() != nullptr; });
    // Nothing handles "unheard", and that must not count as a fault, even after "leave" has
    // removed the clip's parent.
    const auto faults = runtime().faulted.connect([](const std::string& fault) { ADD_FAILURE() << fault; });
    const auto guarded = outer.guard([] { ADD_FAILURE() << "its owner is gone"; });
    box.tick();
    EXPECT_TRUE(aliveForListeners);
    EXPECT_FALSE(inner);
    // By now the owner is gone, so the guarded function must do nothing. The reference outer must
    // not be used here either.
    guarded();
}

TEST(Timeline, ACueWithoutItsTargetIsReportedAndTheNextCuesRun) {
    Sandbox box(
        "bad: {frames: 2, cues: {2: [hide nobody, goto NOWHERE kid, sound after]}, children: "
        "[{name: kid, frames: 2}]}");
    Scripts scripts;
    std::vector<std::string> faults;
    const auto listener =
        runtime().faulted.connect([&](const std::string& fault) { faults.push_back(fault); });
    box.place("bad");
    box.tick();
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("there is no clip at nobody"),
                                    testing::HasSubstr("there is no frame NOWHERE")));
    EXPECT_THAT(scripts.take(), ElementsAre("after"));
}

TEST(Timeline, TimersRunWhileTicksAreStoppedAndDieWithTheirOwner) {
    Sandbox box("loop: {frames: 9}");
    const Clip& loop = box.place("loop");
    runtime().setTickRate(0);
    int once = 0;
    int repeats = 0;
    Timer oneShot;
    Timer repeating;
    oneShot.once(500, [&] { ++once; });
    repeating.every(250, [&] {
        if (++repeats == 3) repeating.stop();
    });
    // This timer dies at the end of the statement, so its callback must never run.
    Timer().once(1, [] { ADD_FAILURE(); });
    box.tick(11);
    EXPECT_EQ(once, 0);
    // The first 11 ticks pass less than 500 ms, all 51 at least 750. The repeating timer stops
    // itself from within its third call.
    box.tick(40);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(loop.currentFrame(), 1);
}

TEST(StoredObjects, KeepAnyTextAndReadRubbishAsEmpty) {
    const TempDir folder;
    const auto file = folder.path() / "kept.txt";
    StoredObject written(file);
    written.set("odd \"key\"", "two\nlines \\ 雨");
    written.set("count", -3);
    ASSERT_TRUE(written.flush());
    // A fresh object reads the file, so this checks what was written and not what is in memory.
    EXPECT_EQ(StoredObject(file).text("odd \"key\""), "two\nlines \\ 雨");
    EXPECT_EQ(StoredObject(file).number("count"), -3);

    // The temporary stream closes at the end of the statement, so the rubbish is on disk before
    // the next read.
    std::ofstream(file) << "\x01rubbish count 5";
    EXPECT_FALSE(StoredObject(file).contains("count"));
    EXPECT_FALSE(StoredObject(folder.path() / "no/folder.txt").flush());
}

}  // namespace
}  // namespace fizzwick
