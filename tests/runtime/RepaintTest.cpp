#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Sandbox.h"
#include "runtime/draw/Damage.h"
#include "runtime/draw/Look.h"

namespace fizzwick {
namespace {

const std::string BUSY = R"(
doll:
  bones: {hip: {art: disc}, arm: {parent: hip, at: [40, 0], art: ring, z: 1}}
  poses: {stand: {}, behind: {arm: {rot: 80, x: 30, z: -1}}}
  cycles: {idle: {ticks: 10, keys: {0: {hip: 10}, 5: {hip: {rot: -10, sx: 1.3}}}}}
busy:
  frames: 30
  children:
    - {box: [-100, -100, 840, 1160], color: "#CDE"}
    - {use: ring, x: 300, y: 300, scale: 4.321, rot: 17}
    - {use: disc, x: 100, y: 200, keys: {30: {x: 500, y: 420}}}
    - {use: ring, x: 320, y: 330, sx: 2, spin: 41}
    - {use: disc, x: 200, y: 500, on: [3-9, 20-], pop: true, tint: "#0F0", keys: {30: {tinted: 0.8}}}
    - {puppet: doll, x: 420, y: 450, keys: {20: {pose: behind}}}
    - {text: 下雨啦, x: 300, y: 320, size: 60, outline: "#FFF", keys: {12: {alpha: 0.2}, 24: {alpha: 1, scale: 1.4}}}
    - x: 250
      y: 380
      keys: {10: {alpha: 0.4}, 30: {x: 330}}
      children: [{use: disc}, {use: ring, x: 30}]
    - {use: disc, x: 0, scale: 2, mask: ring, keys: {30: {x: 160}}}
    - {box: [0, 0, 90, 30], color: "#333", x: 280, y: 260, keys: {30: {rot: 200}}}
    - x: 520
      y: 760
      whole: true
      scale: 0.6
      keys: {10: {scale: 1.1, rot: 8}, 18: {scale: 1}, 26: {rot: -6, alpha: 0.5}}
      frames: 30
      children:
        - {use: ring, scale: 1.5, keys: {20: {scale: 1.5}, 23: {scale: 1.2}}}
        - {use: disc, x: 40, spin: 30}
        - {use: disc, y: 50, mask: ring}
# A scene under a dimmer that fades and a ring that turns: the scene is painted once and then copied, and
# mended where a disc in it blinks and another slides. Above it a still group fades, and a still mask stands.
# Late on, the ground beneath it all fades too, so that the picture must be made again beneath that.
dimmed:
  frames: 30
  children:
    - {box: [-100, -100, 840, 1160], color: "#CDE", keys: {24: {alpha: 1}, 30: {alpha: 0.5}}}
    - {use: disc, x: 100, y: 800, on: [5-6, 12-13, 19-20, 26-27]}
    - {use: ring, x: 300, y: 300, scale: 4.321, rot: 17}
    - {use: disc, x: 150, y: 200, keys: {12: {x: 150}, 30: {x: 450, rot: 30}}}
    - {puppet: doll, x: 420, y: 450, keys: {10: {}, 20: {pose: behind}}}
    - {box: [-100, -100, 840, 1160], color: "#000", alpha: 0.1, keys: {8: {alpha: 0.1}, 30: {alpha: 0.7}}}
    - {use: ring, x: 320, y: 330, sx: 2, spin: 41}
    - x: 200
      y: 600
      keys: {6: {alpha: 0.9}, 30: {alpha: 0.3}}
      children: [{use: disc}, {use: ring, x: 30, rot: 20}]
    - {use: disc, x: 400, y: 700, scale: 2, rot: 10, mask: ring}
# A body painted whole slides in from beyond the edge, with a faded group in it that does not change: more of
# the group is in the frame each tick.
sliding:
  frames: 12
  children:
    - {box: [-100, -100, 840, 1160], color: "#CDE"}
    - x: 620
      y: 400
      whole: true
      scale: 0.9
      keys: {8: {x: 300, ease: linear}}
      children:
        - alpha: 0.5
          children: [{use: disc}, {use: disc, x: 60}, {use: ring, x: 120}]
)";

TEST(Repaint, AFrameRepaintedInPartEqualsTheSameFrameRepaintedWhole) {
    for (const auto& [width, height, name] :
         {std::tuple{640, 960, "busy"}, {777, 1001, "busy"}, {640, 960, "dimmed"}, {640, 960, "sliding"}}) {
        Sandbox box(BUSY, Sandbox::SHAPES, width, height);
        Clip& busy = box.place(name);
        for (int tick = 0; tick < 35; ++tick) {
            if (tick == 14 && busy.numChildren() > 6) busy.setChildIndex(busy.childAt(1), 6);
            box.tick();
            double painted = 0;
            for (const Rect& rect : box.rig.renderer().draw(runtime().stage()).repainted)
                painted += rect.area();
            // A renderer that has seen no frame before, nor kept anything from one.
            Renderer whole(box.rig.renderer().view());
            whole.draw(runtime().stage());
            ASSERT_EQ(differingRows(box.rig.renderer().frame(), whole.frame()), 0)
                << width << " wide, tick " << tick;
            EXPECT_TRUE(tick == 0 || painted < width * height * 0.7 || name != std::string("busy")) << tick;
        }
    }
}

// A stage that pans on whole pixels is made from the last frame moved: only what it uncovers, what moves on
// it and what stays put above it are painted, and the frame is as if painted whole.
TEST(Repaint, AFrameOfAPanIsTheLastOneMoved) {
    Sandbox box(R"(
panning:
  frames: 24
  children:
    - name: world
      keys: {4: {x: 0}, 20: {x: -613.37, y: 41.5, ease: out}}
      frames: 24
      children:
        - {box: [-100, -100, 1800, 1160], color: "#CDE"}
        - {use: ring, x: 300, y: 300, scale: 4.321, rot: 17}
        - {use: ring, x: 900, y: 500, scale: 3, sx: -2}
        - {use: disc, x: 700, y: 200, keys: {24: {x: 900, y: 420}}}
        - {puppet: doll, x: 420, y: 450}
        - x: 1000
          y: 700
          alpha: 0.5
          children: [{use: disc}, {use: ring, x: 30}]
        - {use: disc, x: 1200, scale: 2, mask: ring}
    - {box: [0, 0, 640, 80], color: "#333", alpha: 0.8}
    - {text: 下雨啦, x: 320, y: 40, size: 40}
)" + BUSY.substr(0, BUSY.find("busy:")),
                Sandbox::SHAPES, 640, 960);
    Clip& panning = box.place("panning");
    panning.child("world").onWholePixels = true;
    // What a window shows, which takes from each frame only what it changed.
    const Image screen(640, 960);
    for (int tick = 0; tick < 26; ++tick) {
        box.tick();
        const Renderer::Drawn drawn = box.rig.renderer().draw(runtime().stage());
        double painted = 0;
        for (const Rect& rect : drawn.repainted) painted += rect.area();
        const Image& frame = box.rig.renderer().frame();
        for (const Rect& rect : drawn.changed()) {
            for (int y = int(rect.y); y < int(rect.bottom()); ++y)
                std::memcpy(screen.data() + y * screen.stride() + 4 * int(rect.x),
                            frame.data() + y * frame.stride() + 4 * int(rect.x), 4 * std::size_t(rect.width));
        }
        Renderer whole(box.rig.renderer().view());
        whole.draw(runtime().stage());
        ASSERT_EQ(differingRows(frame, whole.frame()), 0) << "tick " << tick;
        ASSERT_EQ(differingRows(screen, whole.frame()), 0) << "shown at tick " << tick;
        EXPECT_TRUE(tick < 6 || tick > 19 || painted < 640 * 960 * 0.6) << "tick " << tick;
    }
}

// A pan is what most of the art moved by alike. Art that stayed put, or too little of it that moved, is none.
TEST(Repaint, APanIsFoundOnlyWhereEnoughArtMovedAlike) {
    const Stamp still{.look = 1, .shape = 7, .box = {0, 0, 100, 100}, .whole = {0, 0, 100, 100}};
    Stamp moved = still;
    moved.box.x = moved.whole.x = 10;
    moved.look = 2;
    const std::array before{still};
    const std::array after{moved};
    EXPECT_EQ(scrollBetween(before, after, 5000), (Point{10, 0}));
    EXPECT_EQ(scrollBetween(before, after, 20000), std::nullopt) << "too little of it moved";
    EXPECT_EQ(scrollBetween(before, before, 1), std::nullopt) << "nothing moved";

    // A row of like stripes that stay put is no pan by the step between them.
    std::vector<Stamp> stripes;
    for (int i = 0; i < 10; ++i) {
        const double x = 100.0 * i;
        stripes.push_back({.look = 10U + i, .shape = 7, .box = {x, 0, 100, 100}, .whole = {x, 0, 100, 100}});
    }
    EXPECT_EQ(scrollBetween(stripes, stripes, 5000), std::nullopt) << "still stripes";
}

// Art on whole pixels that a pan has moved is found in the last frame by its shape, which knows its place
// within a pixel only so finely. It must then be painted exactly as many pixels on, even from a place a
// hair under a half.
TEST(Repaint, ArtOnWholePixelsIsPaintedAsFarOnAsItsShapeSays) {
    for (const double place : {156.5, -19.5, 3.25, 0.9999999999, 7.0}) {
        for (const double by : {1.0, 56.0, -300.0}) {
            for (const double noise : {-1e-10, 0.0, 1e-10}) {
                EXPECT_EQ(snapped(place + by + noise) - snapped(place), by)
                    << place << " + " << by << " + " << noise;
            }
        }
    }
}

// A swing that passes through nought leaves a turn of a hair's breadth, which would paint upright art as
// turned, its edges rounded otherwise than in a frame painted whole.
TEST(Repaint, ATurnTooSmallToMoveAPixelIsNone) {
    for (const double degrees : {0.0, 1e-15, -3e-13}) {
        const Matrix m = Matrix::placement(10, 20, degrees, 1.5, 2);
        EXPECT_EQ(m.b, 0) << degrees;
        EXPECT_EQ(m.c, 0) << degrees;
    }
    EXPECT_NE(Matrix::placement(10, 20, 0.01, 1.5, 2).b, 0);
}

// A frame drawn by a renderer that keeps a pace, beside the same frame painted whole by a new one. The steady
// disc at (450, 700) of the pacing tests is never out of date.
struct PacedFrame {
    int differingRows;
    bool paintedNothing;
};

PacedFrame drawBesideWhole(Renderer& paced, int tick) {
    const bool paintedNothing = paced.draw(runtime().stage()).repainted.empty();
    Renderer whole(paced.view());
    whole.draw(runtime().stage());
    EXPECT_EQ(paced.frame().pixel(450, 700), whole.frame().pixel(450, 700)) << tick;
    return {differingRows(paced.frame(), whole.frame()), paintedNothing};
}

// With no time to spare, art that grows is painted from the bitmap it has, and the frames then catch up.
TEST(Repaint, GrowingArtStandsInWithAnOldBitmapUntilItsOwnIsMade) {
    Sandbox box(R"(
grower:
  frames: 40
  children:
    - {use: ring, x: 200, y: 300, rot: 10, keys: {4: {scale: 2.6}}}
    - {use: disc, x: 450, y: 700, rot: 5})");
    box.place("grower");
    Renderer paced(box.rig.renderer().view());
    paced.setRasterBudget(0);
    int differing = 0;
    int settledAt = -1;
    for (int tick = 0; tick < 16; ++tick) {
        box.tick();
        const auto [rows, paintedNothing] = drawBesideWhole(paced, tick);
        if (rows > 0) ++differing;
        if (rows == 0 && paintedNothing && settledAt < 0) settledAt = tick;
    }
    EXPECT_GT(differing, 0) << "nothing stood in";
    EXPECT_GE(settledAt, 4) << "done growing, the ring is drawn again, and then nothing is";
    EXPECT_LE(settledAt, 12);
}

// A group fading in may leave its art for later while it is faint; once it is not, everything is there.
// Upright and turned art take different roads to their bitmaps. (Turned art that has a bitmap at another size
// stands in with that for a few frames instead, so the turned group shows art seen nowhere else.)
TEST(Repaint, FaintArtWaitsForItsBitmapsOnlyWhileItIsFaint) {
    for (const auto& [turn, children] :
         {std::pair{"0", "[{use: disc}, {use: ring, x: 60, scale: 1.5}, {use: disc, y: 120, scale: 0.7}]"},
          {"12", "[{use: ring, x: 60, scale: 1.5}]"}}) {
        Sandbox box(std::string(R"(
fader:
  frames: 30
  children:
    - {use: disc, x: 450, y: 700}
    - x: 200
      y: 300
      on: 3-
      alpha: 0.05
      keys: {3: {alpha: 0.05}, 14: {alpha: 1, ease: linear}}
      rot: )") + turn +
                    "\n      children: " + children);
        box.place("fader");
        Renderer paced(box.rig.renderer().view());
        paced.setRasterBudget(0);
        int late = 0;
        for (int tick = 1; tick <= 16; ++tick) {
            box.tick();
            if (drawBesideWhole(paced, tick).differingRows > 0) {
                ++late;
                EXPECT_LT(tick, 7) << "the group is no longer faint, turned " << turn;
            }
        }
        EXPECT_GT(late, 0) << "nothing waited, turned " << turn;
    }
}

// Faint art that comes to rest larger, as a spreading wave does at the end of its tween, waits too if the
// bitmap it has at another size says that its own would make the frame late, even in a frame that has made
// nothing yet.
TEST(Repaint, FaintArtComingToRestLargerWaitsForItsBitmapIfItWouldBeLate) {
    Sandbox box(R"(
wave:
  frames: 20
  children:
    - {use: ring, x: 200, y: 300, keys: {4: {scale: 2.6, alpha: 0.2, ease: linear}}}
    - {use: disc, x: 450, y: 700})");
    Clip& wave = box.place("wave");
    Renderer paced(box.rig.renderer().view());
    // Any bitmap takes longer than this to make, and a frame that has made none has not spent it.
    paced.setRasterBudget(1e-6);
    bool restWaited = false;
    int settledAt = -1;
    for (int tick = 0; tick < 16; ++tick) {
        box.tick();
        const auto [rows, paintedNothing] = drawBesideWhole(paced, tick);
        if (wave.currentFrame() == 4) restWaited = rows > 0;
        if (rows == 0 && paintedNothing && settledAt < 0 && wave.currentFrame() > 4) settledAt = tick;
    }
    EXPECT_TRUE(restWaited) << "the wave's bitmap at rest was made in a frame that it made late";
    EXPECT_GE(settledAt, 0) << "the wave never got its own bitmap";
    EXPECT_LE(settledAt, 12);
}

// Code moves, turns, fades and hides the parts of a body painted whole at random, and the frame painted in
// part must not differ from one painted whole by so much as a level.
TEST(Repaint, ABodyPaintedWholeComesOutTheSameWhateverCodeDoesToItsParts) {
    const std::string scene = R"(
carried:
  frames: 30
  children:
    - {box: [-100, -100, 840, 1160], color: "#CDE"}
    - name: body
      x: 500
      y: 500
      whole: true
      scale: 0.8
      children:
        - {name: p, use: ring, scale: 1.5}
        - {name: q, use: disc, x: 40}
        - {name: f, children: [{use: disc, y: 60}, {use: ring, x: 50, y: 60}]}
)";
    const std::array<const char*, 4> parts{"body", "body.p", "body.q", "body.f"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Sandbox box(scene, Sandbox::SHAPES, 640, 960);
        Clip& carried = box.place("carried");
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return static_cast<int>(random() % count); };
        for (int tick = 0; tick < 30; ++tick) {
            DisplayObject& part = *carried.findObject(parts[pick(parts.size())]);
            switch (pick(4)) {
                case 0: part.moveBy(pick(301) - 150, pick(201) - 100); break;
                case 1: part.setScale(0.3 + pick(120) / 100.0); break;
                case 2: part.setRotation(pick(360)); break;
                default: part.alpha = pick(11) / 10.0; break;
            }
            box.tick();
            box.rig.renderer().draw(runtime().stage());
            Renderer whole(box.rig.renderer().view());
            whole.draw(runtime().stage());
            ASSERT_EQ(differingRows(box.rig.renderer().frame(), whole.frame()), 0)
                << "seed " << seed << ", tick " << tick;
        }
    }
}

TEST(Repaint, ATickInWhichNothingChangedPaintsNothing) {
    Sandbox box(BUSY);
    Clip& busy = box.place("busy");
    box.tick(5);
    box.rig.draw();
    busy.stop();
    for (Clip* clip : busy.clipsBelow()) clip->stop();
    box.tick();
    EXPECT_TRUE(box.rig.renderer().draw(runtime().stage()).changed().empty());
}

}  // namespace
}  // namespace fizzwick
