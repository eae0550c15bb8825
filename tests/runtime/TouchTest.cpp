/*
 * Builds small clips from text in a Sandbox and drives the pointer over them, checking which clip
 * a touch lands on and which listeners hear of it. The first test just asks for the target at a
 * point; the others send gestures and log or count what the handlers receive. The pointer carries
 * its state from call to call, so the order of gestures matters.
 */
#include <gmock/gmock.h>

#include "Sandbox.h"
#include "runtime/input/TapButton.h"

namespace fizzwick {
namespace {

TEST(Touch, GoesToTheTopmostThingThatTakesIt) {
    struct Case {
        const char* top;  // Lies over a disc named "under", in a clip named "scene".
        Point at;
        const char* taker;
    };
    // A clip with alpha 0 still takes a touch, but an invisible one does not. An unnamed disc
    // hands the touch to its parent, except where the parent touches children: there the named
    // ring beneath it answers. With sx 3 and rot 90 the long axis lies along y, so 140 is about 47
    // in the disc's own space.
    const std::vector<Case> cases{
        {"{name: top, use: ring}", {45, 0}, "top"},
        {"{name: top, use: ring}", {0, 0}, "under"},
        {"{name: top, use: ring}", {48, 48}, ""},
        {"{name: top, use: disc, alpha: 0}", {0, 0}, "top"},
        {"{name: top, use: disc, visible: false}", {0, 0}, "under"},
        {"{use: disc}", {0, 0}, "scene"},
        {"{name: top, use: disc, touch: false}", {0, 0}, "under"},
        {"{name: top, use: disc, touch: false, x: 200}", {200, 0}, "scene"},
        {"{name: top, use: ring, hit: [-10, -10, 20, 20]}", {0, 0}, "top"},
        {"{name: top, use: ring, hit: [-10, -10, 20, 20]}", {45, 0}, "under"},
        {"{name: top, use: disc, mask: [0, -50, 50, 100]}", {-20, 0}, "under"},
        {"{name: top, use: disc, rot: 90, sx: 3}", {0, 140}, "top"},
        {"{name: top, children: [{name: in, use: disc}]}", {0, 0}, "in"},
        {"{children: [{name: in, use: disc}]}", {0, 0}, "in"},
        {"{name: top, cues: {1: touches self}, children: [{name: in, use: disc}]}", {0, 0}, "top"},
        {"{name: top, cues: {1: touches children}, children: [{name: in, use: ring}, {use: disc}]}",
         {45, 0},
         "in"},
        {"{name: top, cues: {1: [hide in, hitarea in]}, children: [{name: in, use: disc}]}", {0, 0}, "top"},
    };
    for (const Case& each : cases) {
        Sandbox box(std::string("scene: {children: [{name: under, use: disc}, ") + each.top + "]}");
        box.place("scene").name = "scene";
        EXPECT_EQ(Pointer::targetAt(each.at).name, each.taker)
            << each.top << " at " << each.at.x << ',' << each.at.y;
    }
}

TEST(Touch, BubblesWithTheInnermostTargetAndRollsOutOfWhatItLeaves) {
    Sandbox box("pair: {children: [{name: a, use: disc}, {name: b, use: disc, x: 200}]}");
    Clip& pair = box.place("pair");
    pair.name = "pair";
    std::vector<std::string> log;
    std::vector<Connection> listeners;
    const std::map<PointerType, std::string> names{{PointerType::Press, "press"},
                                                   {PointerType::Release, "release"},
                                                   {PointerType::RollOut, "out"},
                                                   {PointerType::RollOver, "over"}};
    // Nothing listens on b, so what happens to it shows only through pair.
    for (Clip* clip : {&pair, &pair.child("a")}) {
        for (const auto& named : names) {
            listeners.push_back(clip->on(named.first, [&, clip](const PointerEvent& event) {
                log.push_back(clip->name + ' ' + names.at(event.type) + ' ' + event.target->name);
            }));
        }
    }
    // Press and release climb from the target to pair, whereas a roll names the listening clip
    // itself as target. Going from a to b logs a rolling out but not pair, which still holds the
    // pointer until it leaves.
    runtime().pointer.press({0, 0});
    runtime().pointer.move({200, 0});
    runtime().pointer.release({200, 0});
    runtime().pointer.leave();
    EXPECT_THAT(log, testing::ElementsAre("pair over pair", "a over a", "a press a", "pair press a",
                                          "a out a", "pair release b", "pair out pair"));
}

TEST(Touch, StillBubblesWhenAHandlerRemovesItsTarget) {
    Sandbox box("pair: {children: [{name: a, use: disc}]}");
    Clip& pair = box.place("pair");
    std::string heard;
    // This takes away the parent as well, before the press has climbed to it.
    const auto remover =
        pair.child("a").on(PointerType::Press, [&](const PointerEvent&) { pair.removeFromParent(); });
    const auto hearer =
        pair.on(PointerType::Press, [&](const PointerEvent& event) { heard = event.target->name; });
    box.rig.tap({0, 0});
    EXPECT_EQ(heard, "a");
}

TEST(Touch, AButtonTapsOnlyWhenPressedAndReleasedOnItWithoutLeaving) {
    Sandbox box("pair: {children: [{name: a, use: disc}, {name: b, use: disc, x: 200}]}");
    Clip& pair = box.place("pair");
    int taps = 0;
    const TapButton button(pair.child("a"), [&] { ++taps; });
    Pointer& pointer = runtime().pointer;

    pointer.press({200, 0});
    pointer.move({0, 0});
    pointer.release({0, 0});
    EXPECT_EQ(taps, 0) << "pressed elsewhere";

    // This press does land on a, so only the trip to b at x 200 can spoil the tap.
    pointer.press({0, 0});
    pointer.move({200, 0});
    pointer.move({0, 0});
    pointer.release({0, 0});
    EXPECT_EQ(taps, 0) << "left and came back";

    // The pointer already rests on a, and neither spoiled gesture may carry over into this one.
    pointer.press({0, 0});
    pointer.release({0, 0});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace fizzwick
