#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "Sandbox.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/Box.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/Halo.h"
#include "runtime/draw/Layers.h"
#include "runtime/draw/Lettering.h"
#include "runtime/draw/Look.h"
#include "runtime/draw/Resample.h"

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
)";

int differingRows(const Image& a, const Image& b) {
    int rows = 0;
    for (std::ptrdiff_t y = 0; y < a.height(); ++y)
        rows += std::memcmp(a.data() + y * a.stride(), b.data() + y * b.stride(), a.stride()) != 0 ? 1 : 0;
    return rows;
}

TEST(Drawing, AFrameRepaintedInPartEqualsTheSameFrameRepaintedWhole) {
    for (const auto& [width, height, name] :
         {std::tuple{640, 960, "busy"}, {777, 1001, "busy"}, {640, 960, "dimmed"}}) {
        Sandbox box(BUSY, Sandbox::SHAPES, width, height);
        Clip& busy = box.place(name);
        for (int tick = 0; tick < 35; ++tick) {
            if (tick == 14 && busy.numChildren() > 6) busy.setChildIndex(busy.childAt(1), 6);
            box.tick();
            double painted = 0;
            for (const Rect& rect : box.rig.renderer().draw(runtime().stage())) painted += rect.area();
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
TEST(Drawing, AFrameOfAPanIsTheLastOneMoved) {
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
    for (int tick = 0; tick < 26; ++tick) {
        box.tick();
        double painted = 0;
        for (const Rect& rect : box.rig.renderer().draw(runtime().stage())) painted += rect.area();
        Renderer whole(box.rig.renderer().view());
        whole.draw(runtime().stage());
        ASSERT_EQ(differingRows(box.rig.renderer().frame(), whole.frame()), 0) << "tick " << tick;
        EXPECT_TRUE(tick < 6 || tick > 19 || painted < 640 * 960 * 0.6) << "tick " << tick;
    }
}

// Art on whole pixels that a pan has moved is found in the last frame by its shape, which knows its place
// within a pixel only so finely. It must then be painted exactly as many pixels on, even from a place a
// hair under a half.
TEST(Drawing, ArtOnWholePixelsIsPaintedAsFarOnAsItsShapeSays) {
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
TEST(Drawing, ATurnTooSmallToMoveAPixelIsNone) {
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
    const bool paintedNothing = paced.draw(runtime().stage()).empty();
    Renderer whole(paced.view());
    whole.draw(runtime().stage());
    EXPECT_EQ(paced.frame().pixel(450, 700), whole.frame().pixel(450, 700)) << tick;
    return {differingRows(paced.frame(), whole.frame()), paintedNothing};
}

// With no time to spare, art that grows is painted from the bitmap it has, and the frames then catch up.
TEST(Drawing, GrowingArtStandsInWithAnOldBitmapUntilItsOwnIsMade) {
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
TEST(Drawing, FaintArtWaitsForItsBitmapsOnlyWhileItIsFaint) {
    Sandbox box(R"(
fader:
  frames: 30
  children:
    - {use: disc, x: 450, y: 700}
    - x: 200
      y: 300
      on: 3-
      alpha: 0.05
      keys: {3: {alpha: 0.05}, 14: {alpha: 1, ease: linear}}
      children: [{use: disc}, {use: ring, x: 60, scale: 1.5}, {use: disc, y: 120, scale: 0.7}])");
    box.place("fader");
    Renderer paced(box.rig.renderer().view());
    paced.setRasterBudget(0);
    int late = 0;
    for (int tick = 1; tick <= 16; ++tick) {
        box.tick();
        if (drawBesideWhole(paced, tick).differingRows > 0) {
            ++late;
            EXPECT_LT(tick, 7) << "the group is no longer faint";
        }
    }
    EXPECT_GT(late, 0) << "nothing waited";
}

// Faint art that comes to rest larger, as a spreading wave does at the end of its tween, waits too if the
// bitmap it has at another size says that its own would make the frame late, even in a frame that has made
// nothing yet.
TEST(Drawing, FaintArtComingToRestLargerWaitsForItsBitmapIfItWouldBeLate) {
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

TEST(Drawing, ATickInWhichNothingChangedPaintsNothing) {
    Sandbox box(BUSY);
    Clip& busy = box.place("busy");
    box.tick(5);
    box.rig.draw();
    busy.stop();
    for (Clip* clip : busy.clipsBelow()) clip->stop();
    box.tick();
    EXPECT_TRUE(box.rig.renderer().draw(runtime().stage()).empty());
}

TEST(Drawing, ColoursAlphaAndMasksReachThePixels) {
    const std::vector<std::pair<std::string, std::uint32_t>> cases{
        {"{use: disc}", 0xFFFF0000},
        {"{use: disc, bright: -0.5}", 0xFF7F0000},
        {"{use: disc, tint: \"#00F\", tinted: 1}", 0xFF0000FF},
        {"{alpha: 0.5, children: [{use: disc}, {use: disc}]}", 0xFF800000},
        {"{use: disc, mask: ring}", 0xFF000000},
        {"{use: ring, halo: 45}", 0xFFFFFFFF},
    };
    for (const auto& [child, color] : cases) {
        Sandbox box("one: {children: [{x: 100, y: 100, children: [" + child + "]}]}");
        box.place("one");
        EXPECT_EQ(box.rig.draw().pixel(100, 100), color) << child;
    }
}

// A faded group fades as one: where its shapes overlap it is no more opaque than elsewhere. Its layer lies
// where its shapes do, and is sized with them.
TEST(Drawing, AFadedGroupFadesAsOneWhereItsShapesLie) {
    Sandbox box("one: {children: [{use: faded, x: 100, y: 100, scale: 1.5}]}", R"(
        <g id="faded"><g opacity="0.5"><rect x="-50" y="-50" width="60" height="100" fill="#F00"/>
        <rect x="-10" y="-50" width="60" height="100" fill="#F00"/></g></g>)");
    box.place("one");
    const Image& frame = box.rig.draw();
    constexpr std::uint32_t HALF_RED = 0xFF800000;  // Over the black stage.
    constexpr std::uint32_t BLACK = 0xFF000000;
    // The group is 150 wide, from 25 to 175, and its shapes overlap from 85 to 115.
    for (const auto& [x, color] : {std::pair{100, HALF_RED},
                                   {60, HALF_RED},
                                   {27, HALF_RED},
                                   {23, BLACK},
                                   {173, HALF_RED},
                                   {177, BLACK}}) {
        EXPECT_EQ(frame.pixel(x, 100), color) << x;
    }
}

// Tinted art is recoloured eight pixels at a time; every pixel must be what the colour transform makes of it,
// its channels held between zero and its alpha, and a clear one must stay clear.
TEST(Drawing, RecolouringTransformsEveryPremultipliedPixel) {
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 11;
    std::vector<std::uint32_t> argb(WIDTH * HEIGHT);
    std::uint32_t seed = 11;
    for (std::uint32_t& pixel : argb) {
        seed = seed * 1664525 + 1013904223;
        const std::uint32_t alpha = (seed >> 24) % 5 == 0 ? 0 : seed >> 24;
        const auto channel = [&](int shift) { return ((seed >> shift) & 0xFF) * alpha / 255; };
        pixel = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
    const PicturePtr art =
        Picture::fromPixels(reinterpret_cast<const unsigned char*>(argb.data()), WIDTH, HEIGHT, WIDTH * 4);
    for (const ColorTransform& color :
         {ColorTransform::tint(0x5C86D6, 0.56), ColorTransform::brightness(-0.5),
          ColorTransform::brightness(0.7), ColorTransform{1.7, 0.2, 1, -90, 40, 0}}) {
        BitmapCache cache;
        const Image& made = cache.get(art, 1, 1, {}).image;
        const int width = made.width();
        const int height = made.height();
        std::vector<std::uint32_t> plain;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) plain.push_back(made.pixel(x, y));
        }
        const Image& tinted = cache.get(art, 1, 1, color).image;
        const std::array multipliers{color.blueMultiplier, color.greenMultiplier, color.redMultiplier};
        const std::array offsets{color.blueOffset, color.greenOffset, color.redOffset};
        int wrong = 0;
        std::size_t next = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t before = plain.at(next++);
                const auto alpha = static_cast<int>(before >> 24);
                std::uint32_t expected = before & 0xFF000000U;
                for (int i = 0; i < 3; ++i) {
                    const double value =
                        (before >> (8 * i) & 0xFF) * multipliers.at(i) + alpha * offsets.at(i) / 255;
                    expected |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value), 0, alpha))
                                << (8 * i);
                }
                const std::uint32_t got = tinted.pixel(x, y);
                for (int i = 0; i < 4; ++i) {
                    if (std::abs(static_cast<int>(got >> (8 * i) & 0xFF) -
                                 static_cast<int>(expected >> (8 * i) & 0xFF)) > 1)
                        ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << color.redMultiplier << " " << color.redOffset;
    }
}

TEST(Drawing, ACapturedPictureStaysAsItWasAndIsSharpWhenEnlarged) {
    Sandbox box("{}", Sandbox::SHAPES, 1920, 2880);
    Clip& disc = box.place("disc");
    runtime().stage().add<Bitmap>(Picture::capture(disc, {-50, -50, 100, 100}, 2));
    disc.removeFromParent();
    box.tick();
    EXPECT_EQ(box.rig.draw().pixel(300, 1), 0xFFFF0000);
    EXPECT_EQ(box.rig.draw().pixel(300, 601), 0xFF000000);
    EXPECT_EQ(box.rig.draw().pixel(85, 85), 0xFF000000);
    EXPECT_EQ(box.rig.draw().pixel(89, 89), 0xFFFF0000);
}

// A body painted as one picture and then turned and sized looks as its parts would, only a shade softer; past
// the sizes where it would not, it is painted part by part.
TEST(Drawing, ABodyPaintedWholeLooksAsItsPartsWould) {
    for (const auto& [scale, rotation, alpha] : {std::tuple{0.62, 0.0, 1.0},
                                                 {0.93, 11.0, 1.0},
                                                 {1.2, -7.0, 0.6},
                                                 {0.3, 20.0, 1.0},
                                                 {2.0, 0.0, 1.0}}) {
        std::array<std::vector<std::uint32_t>, 2> frames;
        for (const bool whole : {false, true}) {
            Sandbox box("body: {children: [{x: 300, y: 400, whole: " + std::string(whole ? "true" : "false") +
                        ", scale: " + std::to_string(scale) + ", rot: " + std::to_string(rotation) +
                        ", alpha: " + std::to_string(alpha) +
                        ", children: [{box: [-150, -100, 300, 200], color: \"#EEDD88\"}, {use: disc}, "
                        "{use: ring, x: 90, y: 40, rot: 30}, {use: disc, x: -30, y: -20, scale: 0.6, mask: "
                        "ring}]}]}");
            box.place("body");
            const Image& frame = box.rig.draw();
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) frames[whole ? 1 : 0].push_back(frame.pixel(x, y));
            }
        }
        // Softer edges differ by a few dozen levels; a part out of place or missing would by hundreds.
        int worst = 0;
        for (std::size_t i = 0; i < frames[0].size(); ++i) {
            for (const unsigned shift : {0U, 8U, 16U}) {
                worst = std::max(worst, std::abs(static_cast<int>(frames[0][i] >> shift & 0xFFU) -
                                                 static_cast<int>(frames[1][i] >> shift & 0xFFU)));
            }
        }
        EXPECT_LT(worst, 100) << scale << " at " << rotation;
        EXPECT_EQ(frames[0][400 * 640 + 300], frames[1][400 * 640 + 300]) << scale;
        if (scale > 1.5 || scale < 0.4) {
            EXPECT_EQ(worst, 0) << scale;
        } else {
            EXPECT_GT(worst, 0) << scale << " was not painted whole";
        }
    }
}

TEST(Drawing, ATranslucentGroupCanBeMirrored) {
    Sandbox box("one: {children: [{use: flag, x: 100, sx: -0.85, sy: 0.85}]}",
                R"(<g id="flag"><g opacity="0.5"><rect width="60" height="60" fill="#F00"/></g></g>)");
    box.place("one");
    EXPECT_EQ(box.rig.draw().pixel(50, 20), 0xFF800000);
    EXPECT_EQ(box.rig.draw().pixel(101, 20), 0xFF000000);
}

// Passing over the clear corners of a bitmap must not change a single pixel.
TEST(Drawing, ResamplingReadsOnlyWhereThereIsInk) {
    const auto fill = [](const Image& image, int x, int y, std::uint32_t argb) {
        std::memcpy(image.data() + static_cast<std::ptrdiff_t>(y) * image.stride() + x * 4, &argb, 4);
    };
    Image bitmap(60, 44);
    for (int x = 9; x < 49; ++x) {
        const int y = 30 - (x - 9) * 18 / 39;
        fill(bitmap, x, y, 0xFFFF8800);
        fill(bitmap, x, y + 1, 0x80804400);
    }
    const Ink ink = Ink::of(bitmap);
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.right - ink.left, 45);
    const Ink whole{0, 59, 0, 43, 0, 59 + 43, -43, 59};
    const Image clear(8, 8);
    EXPECT_TRUE(Ink::of(clear).empty());

    for (const double degrees : {0.0, 17.0, 45.0, 90.0, 143.0, 222.0, 315.0}) {
        for (const double scale : {0.7, 1.0, 2.3}) {
            Image measured(160, 160);
            Image full(160, 160);
            const Matrix m =
                Matrix::placement(80.3, 79.6, degrees, scale, scale * 1.1) * Matrix::translation(-30, -22);
            for (const auto& [target, bounds] : {std::pair{&measured, &ink}, {&full, &whole}}) {
                for (int y = 0; y < 160; ++y) {
                    for (int x = 0; x < 160; ++x) fill(*target, x, y, 0x80193355);
                }
                paintResampled(target->context().get(), bitmap, *bounds, m, {0, 0, 160, 160}, 0.9);
            }
            ASSERT_EQ(differingRows(measured, full), 0) << degrees << " degrees at " << scale;
        }
    }
}

// Upright art takes a faster road through the resampler than turned art does; either way a pixel must be
// what bilinear filtering and blending over make of it.
TEST(Drawing, ResamplingFiltersAndBlendsAsItShould) {
    Image bitmap(90, 40);
    std::uint32_t seed = 7;
    for (int y = 1; y < 39; ++y) {
        for (int x = 1; x < 89; ++x) {
            seed = seed * 1664525 + 1013904223;
            const std::uint32_t a = seed >> 24;
            const auto channel = [&](int shift) { return ((seed >> shift) & 0xFF) * a / 255; };
            const std::uint32_t argb = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
            std::memcpy(bitmap.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride() + x * 4, &argb, 4);
        }
    }
    const auto at = [&](int x, int y, int shift) -> double {
        if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height()) return 0;
        return (bitmap.pixel(x, y) >> shift) & 0xFF;
    };
    constexpr std::uint32_t UNDER = 0xFF306090;
    for (const auto& [degrees, scaleX, scaleY] : {std::tuple{0.0, 1.0, 1.0},
                                                  {0.0, 1.37, 0.8},
                                                  {0.0, 0.55, 2.0},
                                                  {0.0, -1.2, 1.1},
                                                  {30.0, 1.1, 1.1}}) {
        const Matrix m =
            Matrix::placement(100.4, 60.7, degrees, scaleX, scaleY) * Matrix::translation(-45, -20);
        Image target(200, 120);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 200; ++x) {
                std::memcpy(target.data() + static_cast<std::ptrdiff_t>(y) * target.stride() + x * 4, &UNDER,
                            4);
            }
        }
        paintResampled(target.context().get(), bitmap, Ink::of(bitmap), m, {0, 0, 200, 120}, 0.9);

        int wrong = 0;
        const Matrix back = m.inverted();
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Point p = back.map(Point{x + 0.5, y + 0.5});
                const double u = p.x - 0.5;
                const double v = p.y - 0.5;
                const int left = static_cast<int>(std::floor(u));
                const int top = static_cast<int>(std::floor(v));
                const double across = u - left;
                const double along = v - top;
                const auto sample = [&](int shift) {
                    return 0.9 * ((at(left, top, shift) * (1 - across) + at(left + 1, top, shift) * across) *
                                      (1 - along) +
                                  (at(left, top + 1, shift) * (1 - across) +
                                   at(left + 1, top + 1, shift) * across) *
                                      along);
                };
                const double through = 1 - sample(24) / 255;
                for (const int shift : {0, 8, 16, 24}) {
                    const double expected = sample(shift) + ((UNDER >> shift) & 0xFF) * through;
                    const double got = (target.pixel(x, y) >> shift) & 0xFF;
                    if (std::abs(got - expected) > 4) ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << degrees << " degrees, " << scaleX << " by " << scaleY;
    }
}

// The halo must look as it did when cairo stamped the silhouette itself: 24 masks round a circle.
TEST(Drawing, AHaloIsTheSilhouetteStampedAllRound) {
    const auto art = [](cairo_t* cr) {
        cairo_move_to(cr, -30, -20);
        cairo_line_to(cr, 25, -28);
        cairo_line_to(cr, 5, 30);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.9, 0.2, 0.4, 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, -40, 35);
        cairo_line_to(cr, 40, 32);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    const auto stamped = [&](cairo_t* cr, double width) {
        cairo_push_group(cr);
        art(cr);
        cairo_pattern_t* silhouette = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        for (int i = 0; i < 24; ++i) {
            const double angle = i * 2 * std::numbers::pi / 24;
            const SavedState saved(cr);
            cairo_translate(cr, width * std::cos(angle), width * std::sin(angle));
            cairo_mask(cr, silhouette);
        }
        cairo_set_source(cr, silhouette);
        cairo_paint(cr);
        cairo_pattern_destroy(silhouette);
    };
    for (const auto& [degrees, scale, width] :
         {std::tuple{0.0, 1.0, 6.5}, {0.0, 3.7, 6.5}, {33.0, 1.6, 4.0}}) {
        std::array<Image, 2> images{Image(300, 300), Image(300, 300)};
        for (int i = 0; i < 2; ++i) {
            const Context cr = images.at(i).context();
            cairo_set_source_rgb(cr.get(), 0.1, 0.2, 0.3);
            cairo_paint(cr.get());
            const cairo_matrix_t matrix = toCairo(Matrix::placement(150.3, 149.6, degrees, scale, scale));
            cairo_set_matrix(cr.get(), &matrix);
            clipTo(cr.get(), {-50, -45, 100, 90});
            i == 0 ? paintWithHalo(cr.get(), width, art) : stamped(cr.get(), width);
        }
        int worst = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                for (unsigned shift = 0; shift < 32; shift += 8) {
                    const int one = static_cast<int>(images[0].pixel(x, y) >> shift & 0xFFU);
                    const int other = static_cast<int>(images[1].pixel(x, y) >> shift & 0xFFU);
                    worst = std::max(worst, std::abs(one - other));
                }
            }
        }
        EXPECT_LE(worst, 5) << "at " << scale << " turned " << degrees;
    }
}

// Memory that a large image let go may come back in the next, which must still start clear. The last two are
// large enough for huge pages, fresh and then taken back.
TEST(Drawing, ANewImageIsClearWhateverTheLastOneHeld) {
    Image::keepFreed(8U << 20U);
    for (const auto& [before, after] :
         {std::pair{400, 400}, {520, 430}, {300, 700}, {300, 1201}, {1201, 1100}}) {
        {
            const Image old(before, before);
            std::memset(old.data(), 0xFF, old.bytes());
        }
        const Image image(after, after);
        const auto* bytes = image.data();
        EXPECT_TRUE(std::all_of(bytes, bytes + image.bytes(), [](unsigned char b) { return b == 0; }))
            << before << " then " << after;
        std::memset(image.data(), 0xFF, image.bytes());  // All of it is there to be painted.
    }
    Image::keepFreed(0);
}

// Memory kept ready for an image of the frame's size is held once, within the limit, and the next such image
// takes it.
TEST(Drawing, MemoryIsKeptReadyForOneImageOfASize) {
    Image::keepFreed(0);
    Image::keepReady(1000, 1000);
    EXPECT_EQ(Image::keptBytes(), 0U) << "beyond the limit";
    Image::keepFreed(8U << 20U);
    Image::keepReady(1000, 1000);
    const std::size_t ready = Image::keptBytes();
    EXPECT_GE(ready, 4000U * 1000U);
    Image::keepReady(1000, 1000);
    Image::keepReady(900, 1000);
    EXPECT_EQ(Image::keptBytes(), ready) << "what is kept serves both";
    {
        const Image image(1000, 1000);
        EXPECT_EQ(Image::keptBytes(), 0U);
        EXPECT_EQ(image.pixel(999, 999), 0U);
    }
    EXPECT_EQ(Image::keptBytes(), ready) << "let go, it is kept again";
    Image::keepFreed(ready + ready / 4);
    { const Image smaller(700, 700); }
    EXPECT_EQ(Image::keptBytes(), ready) << "the larger memory stays, the smaller goes";
    Image::keepFreed(0);
    EXPECT_EQ(Image::keptBytes(), 0U);
}

TEST(Drawing, TheCacheIsBounded) {
    Sandbox box("{}", Sandbox::SHAPES, 160, 240);
    Clip& disc = box.place("disc");
    for (int percent = 1000; percent < 1200; ++percent) {  // 60 MB of bitmaps in all.
        disc.setScale(percent / 100.0);
        box.rig.draw();
    }
    EXPECT_LT(box.rig.renderer().cachedBytes(), 16U << 20U);
}

TEST(Drawing, TheCacheKeepsWhatIsShownLongest) {
    BitmapCache cache;
    const auto backdrop = std::make_shared<Box>(Rect{0, 0, 500, 400}, 0x336699);
    const Image* kept = &cache.get(backdrop, 1, 1, {}).image;
    std::vector<std::shared_ptr<Box>> passing;
    for (int i = 0; i < 20; ++i) {
        passing.push_back(std::make_shared<Box>(Rect{0, 0, 300, 300}, 0x993366));
        cache.get(passing.back(), 1, 1, {});
        cache.trim(1U << 20U, {backdrop->id()});
    }
    EXPECT_LE(cache.bytes(), 1U << 20U);
    EXPECT_EQ(&cache.get(backdrop, 1, 1, {}).image, kept) << "made again";
    passing.clear();
    cache.get(backdrop, 2, 2, {});
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), 0U);
}

TEST(Drawing, TheCacheKeepsToItsBudgetWhileAFrameIsPainted) {
    constexpr std::size_t BUDGET = 1U << 20U;
    BitmapCache cache;
    const auto square = [] { return std::make_shared<Box>(Rect{0, 0, 300, 300}, 0x993366); };  // 360 kB.
    const auto before = std::array{square(), square()};
    for (const auto& art : before) cache.get(art, 1, 1, {});
    cache.trim(BUDGET, {before[0]->id(), before[1]->id()});

    // The first frame of a scene: all of it new, several times the budget.
    std::vector<std::shared_ptr<Box>> scene;
    std::vector<const Image*> made;
    for (int i = 0; i < 20; ++i) {
        scene.push_back(square());
        made.push_back(&cache.get(scene.back(), 1, 1, {}).image);
        EXPECT_LE(cache.bytes(), BUDGET + made.back()->bytes()) << i;
    }
    EXPECT_EQ(&cache.get(scene[18], 1, 1, {}).image, made[18]) << "this frame's art went before the last's";
}

// Bitmaps made ahead have an allowance of their own beyond the budget: they push nothing out, and nothing but
// their art's end pushes them out, until they are painted and join the rest. Hidden again, they go apart
// again.
TEST(Drawing, TheCacheKeepsBitmapsMadeAheadApart) {
    constexpr std::size_t ALLOWANCE = 800U << 10U;
    constexpr std::size_t BUDGET = 1U << 20U;
    BitmapCache cache;
    const auto square = [] { return std::make_shared<Box>(Rect{0, 0, 300, 300}, 0x993366); };  // 360 kB.
    std::vector<std::shared_ptr<Box>> soon{square(), square(), square()};
    const auto shown = std::array{square(), square()};
    const std::size_t one = cache.get(shown[0], 1, 1, {}).image.bytes();
    cache.get(shown[1], 1, 1, {});
    cache.trim(BUDGET, {shown[0]->id(), shown[1]->id()});
    EXPECT_TRUE(cache.prepare(soon[0], 1, 1, {}, ALLOWANCE));
    EXPECT_TRUE(cache.prepare(soon[1], 1, 1, {}, ALLOWANCE));
    EXPECT_FALSE(cache.prepare(soon[2], 1, 1, {}, ALLOWANCE)) << "beyond the allowance";
    EXPECT_TRUE(cache.prepare(soon[1], 1, 1, {}, ALLOWANCE)) << "it has that one";
    EXPECT_EQ(cache.bytes(), 4 * one);
    cache.trim(BUDGET, {shown[0]->id(), shown[1]->id()});
    EXPECT_EQ(cache.bytes(), 4 * one) << "those made ahead lie beyond the budget";

    cache.get(square(), 1, 1, {});
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), 2 * one) << "all but those made ahead are gone";
    cache.get(soon[0], 1, 1, {});
    EXPECT_EQ(cache.bytes(), 2 * one) << "made again";
    EXPECT_TRUE(cache.prepare(soon[0], 1, 1, {}, 2 * ALLOWANCE));
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), one) << "painted this frame, it went with the rest";

    cache.get(soon[0], 1, 1, {});
    cache.trim(BUDGET, {});
    EXPECT_TRUE(cache.prepare(soon[0], 1, 1, {}, 2 * ALLOWANCE));
    cache.get(square(), 1, 1, {});
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), 2 * one) << "painted before and hidden since, it went apart again";
    soon.clear();
    cache.get(shown[0], 2, 2, {});
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), 0U) << "its art is gone";
}

// A bitmap made ahead tells what the same art at another size would cost, as one made in a frame does: art
// that grows out of it may stand in or wait rather than make the frame late.
TEST(Drawing, ABitmapMadeAheadTellsWhatAnotherSizeWouldCost) {
    BitmapCache cache;
    const auto art = std::make_shared<Box>(Rect{0, 0, 300, 300}, 0x993366);
    cache.trim(1U << 24U, {});
    ASSERT_TRUE(cache.prepare(art, 1, 1, {}, 1U << 24U));
    // Any bitmap takes longer than this to make.
    constexpr double BUDGET_MS = 1e-6;
    EXPECT_TRUE(cache.mayWait(*art, 2, 2, {}, BUDGET_MS));
    const BitmapCache::Near near = cache.getNear(art, 2, {}, BUDGET_MS);
    EXPECT_EQ(near.scale, 1) << "the bitmap made ahead stands in";
}

// A new picture of a fading group may take the memory of one that this frame has not asked for, which would
// go at its end, but never that of one in use; and it starts clear.
TEST(Drawing, ANewPictureReusesOnlyOneThatThisFrameLeftAside) {
    const auto painted = [](int width, int height) {
        Image image(width, height);
        const Context cr = image.context();
        setColor(cr.get(), 0xFF8800);
        cairo_paint(cr.get());
        return image;
    };
    Layers layers;
    layers.beginFrame(true);
    ASSERT_TRUE(layers.worthKeeping(1) && layers.worthKeeping(2));
    const unsigned char* inUse = layers.keep(1, {painted(40, 30), {}}).image.data();
    const unsigned char* leftAside = layers.keep(2, {painted(40, 30), {}}).image.data();
    layers.endFrame();

    layers.beginFrame(false);
    ASSERT_NE(layers.find(1), nullptr);
    const Image reused = layers.reuse(40, 30);
    EXPECT_EQ(reused.data(), leftAside);
    EXPECT_EQ(reused.pixel(20, 15), 0U) << "it starts clear";
    EXPECT_NE(layers.reuse(40, 30).data(), inUse);
    EXPECT_EQ(layers.find(1)->image.pixel(20, 15), 0xFFFF8800U);
    EXPECT_EQ(layers.reuse(41, 30).width(), 41) << "none of that size";
}

// What is no longer foreseen, as the icons of a page turned away from, has no place beyond the budget: a look
// ahead that did not ask for it lets it join the rest, even while its art lives on.
TEST(Drawing, BitmapsMadeAheadThatALookNoLongerWantsJoinTheRest) {
    BitmapCache cache;
    const auto square = [] { return std::make_shared<Box>(Rect{0, 0, 100, 100}, 0x336699); };
    const std::array soon{square(), square()};
    for (const auto& art : soon) EXPECT_TRUE(cache.prepare(art, 1, 1, {}, 1U << 20U));
    const std::size_t both = cache.bytes();
    cache.endLookAhead();
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), both) << "both were asked for";

    EXPECT_TRUE(cache.prepare(soon[0], 1, 1, {}, 1U << 20U));
    cache.endLookAhead();
    cache.trim(0, {});
    EXPECT_EQ(cache.bytes(), both / 2) << "the one not asked for again is still held apart";
}

// Ticks with the game's raster budget until the renderer holds more than one with no budget, which makes
// nothing ahead, or gives up; what it then holds. Frames of a busy host may have no time to spare.
std::size_t lookAhead(Sandbox& box, Renderer& paced) {
    Renderer plain(box.rig.renderer().view());
    plain.draw(runtime().stage());
    paced.setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
    for (int tick = 0; tick < 200 && paced.cachedBytes() <= plain.cachedBytes(); ++tick) {
        box.tick();
        paced.draw(runtime().stage());
    }
    EXPECT_GT(paced.cachedBytes(), plain.cachedBytes()) << "nothing was made ahead";
    return paced.cachedBytes();
}

// Plays `ticks` ticks, each drawn by `paced`.
void play(Sandbox& box, Renderer& paced, int ticks = 1) {
    for (int tick = 0; tick < ticks; ++tick) {
        box.tick();
        paced.draw(runtime().stage());
    }
}

// A pop-up parked out of sight has its bitmaps made in frames with time to spare, even where it is clear, so
// that the frame it opens in makes none. What is hidden and not foreseen is left alone.
TEST(Drawing, HiddenArtThatWillShowHasItsBitmapsMadeAhead) {
    Sandbox box(R"(
pop:
  children:
    - {use: disc, scale: 1.5}
    - {name: faint, alpha: 0, children: [{use: ring, x: 80, rot: 20}]}
other:
  children: [{use: ring, scale: 3}])");
    box.place("disc").moveTo({100, 100});
    Clip& pop = box.place("pop");
    pop.moveTo({5000, 300});
    pop.foreseen = true;
    pop.hide();
    box.place("other").hide();
    Renderer paced(box.rig.renderer().view());
    const std::size_t ahead = lookAhead(box, paced);

    pop.moveTo({300, 300});
    pop.show();
    pop.child("faint").alpha = 1;
    play(box, paced);
    EXPECT_EQ(paced.cachedBytes(), ahead) << "a bitmap was made as the pop-up opened";
    Renderer whole(box.rig.renderer().view());
    whole.draw(runtime().stage());
    EXPECT_EQ(differingRows(paced.frame(), whole.frame()), 0);
}

// A body painted whole is often hidden shrunk, at the start of the tween that brings it in: what is made
// ahead for it is what it will need at its full size.
TEST(Drawing, AShrunkBodyPaintedWholeHasItsBitmapsMadeAheadForItsFullSize) {
    Sandbox box(R"(
card:
  children:
    - {name: body, whole: true, scale: 0.2, rot: 20, children: [{use: disc}, {use: ring, x: 60, rot: 10}]})");
    box.place("disc").moveTo({100, 100});
    Clip& card = box.place("card");
    card.moveTo({300, 300});
    card.foreseen = true;
    card.hide();
    Renderer paced(box.rig.renderer().view());
    const std::size_t ahead = lookAhead(box, paced);

    DisplayObject& body = card.child("body");
    body.setScale(0.9);
    body.setRotation(-4);
    card.show();
    play(box, paced);
    EXPECT_EQ(paced.cachedBytes(), ahead) << "a bitmap was made as the card came to its full size";
}

// In a large window the next screen of a stage that pans, which lies just beyond the picture, has its bitmaps
// made ahead, so that the frame that brings it in makes none. Art further off is left alone.
TEST(Drawing, ArtJustBeyondThePictureHasItsBitmapsMadeAhead) {
    Sandbox box(R"(
next:
  children: [{use: ring, scale: 3, rot: 10}]
far:
  children: [{use: disc, scale: 3}])",
                Sandbox::SHAPES, 1080, 1620);
    box.place("disc").moveTo({100, 100});
    Clip& next = box.place("next");
    next.moveTo({900, 300});
    Clip& far = box.place("far");
    far.moveTo({3000, 300});
    Renderer paced(box.rig.renderer().view());
    const std::size_t ahead = lookAhead(box, paced);

    next.moveTo({400, 300});
    play(box, paced);
    EXPECT_EQ(paced.cachedBytes(), ahead) << "a bitmap was made as the next screen came in";
    far.moveTo({300, 700});
    play(box, paced);
    EXPECT_GT(paced.cachedBytes(), ahead) << "art far off was made ahead too";
}

// Art beside the picture is made into the cache with the rest, not held apart with what is foreseen, so that
// however large the next screen, a pop-up foreseen after it still has its bitmaps made ahead.
TEST(Drawing, ArtBesideThePictureLeavesRoomForWhatIsForeseen) {
    // Together the discs beside fill nearly all the room held apart for what is foreseen.
    Sandbox box(R"(
next:
  children:
    - {use: disc, x: 1150, scale: 7}
    - {use: disc, x: 1150, y: 700, scale: 6.5}
    - {use: disc, x: 1150, y: 1400, scale: 6}
    - {use: disc, x: 1150, y: -500, scale: 5.5}
    - {use: disc, x: -450, y: 300, scale: 5}
pop:
  children: [{use: ring, scale: 6}])",
                Sandbox::SHAPES, 1080, 1620);
    box.place("disc").moveTo({100, 100});
    box.place("next");
    Renderer paced(box.rig.renderer().view());
    lookAhead(box, paced);
    play(box, paced, 60);  // All that lies beside is made by now.

    Clip& pop = box.place("pop");
    pop.moveTo({320, 480});
    pop.foreseen = true;
    pop.hide();
    play(box, paced, 60);
    const std::size_t ahead = paced.cachedBytes();
    pop.show();
    play(box, paced);
    EXPECT_EQ(paced.cachedBytes(), ahead) << "a bitmap was made as the pop-up opened";
}

// Once nothing is left to make ahead, the renderer looks again only now and then; but new art on show, as
// when a scene or a pop-up comes in, sends it looking at once, for what is hidden beside it may show soon.
TEST(Drawing, NewArtOnShowSendsTheRendererLookingAhead) {
    Sandbox box(R"(
pop:
  children: [{use: disc, scale: 1.5}]
other:
  children: [{use: ring, scale: 3}])");
    box.place("disc").moveTo({100, 100});
    Renderer paced(box.rig.renderer().view());
    paced.setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
    for (int tick = 0; tick < 3; ++tick) paced.draw(runtime().stage());

    Clip& pop = box.place("pop");
    pop.foreseen = true;
    pop.hide();
    box.place("other").moveTo({300, 300});
    Renderer plain(box.rig.renderer().view());  // With no budget, it makes nothing ahead.
    for (int tick = 0; tick < 5; ++tick) {
        box.tick();
        paced.draw(runtime().stage());
        plain.draw(runtime().stage());
        if (paced.cachedBytes() > plain.cachedBytes()) break;
    }
    EXPECT_GT(paced.cachedBytes(), plain.cachedBytes()) << "the pop-up waited for the next look";
}

// On a large screen every frame of a menu may take longer than one with time to spare. Its hidden parts are
// made ahead all the same, now and then, in a frame that is not much busier than that.
TEST(Drawing, ASceneWithNoFrameToSpareStillMakesBitmapsAhead) {
    Sandbox box(R"(
pop:
  children: [{use: disc, scale: 1.5}])");
    box.place("disc").moveTo({100, 100});
    Clip& pop = box.place("pop");
    pop.foreseen = true;
    pop.hide();
    struct Trial {
        int busyMs;  ///< That the frame seems to have taken by the time it could look ahead.
        bool makes;
    };
    for (const Trial& trial : {Trial{8, true}, Trial{15, false}}) {
        bool begun = false;
        Renderer busy(box.rig.renderer().view());
        busy.setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
        busy.setClock([&begun, late = std::chrono::milliseconds(trial.busyMs)] {
            const auto now = std::chrono::steady_clock::now();
            return std::exchange(begun, true) ? now + late : now;
        });
        Renderer plain(box.rig.renderer().view());  // With no budget, it makes nothing ahead.
        for (int tick = 0; tick < 12; ++tick) {
            box.tick();
            begun = false;
            busy.draw(runtime().stage());
            plain.draw(runtime().stage());
        }
        EXPECT_EQ(busy.cachedBytes() > plain.cachedBytes(), trial.makes) << trial.busyMs << " ms";
    }
}

TEST(Drawing, TextWrapsSizesItselfAndShrinksToFit) {
    const std::string words = "雨が降っています。下雨了，快去拿伞。";
    const Rect line = TextField(words, {.size = 30}).bounds();
    const Rect wrapped = TextField(words, {.size = 30, .width = 200}).bounds();
    const Rect fitted = TextField(words, {.size = 30, .width = 200, .fit = true}).bounds();
    EXPECT_NEAR(line.width, 18 * 30, 8);
    EXPECT_NEAR(line.center().x, 0, 2);
    EXPECT_LE(std::max(wrapped.width, fitted.width), 202);
    EXPECT_GT(wrapped.height, 2.5 * line.height);
    EXPECT_LT(fitted.height, line.height);
    EXPECT_GT(TextField("上\r下", {.size = 30}).bounds().height, 1.7 * line.height);
}

// The game's words are set in its own cut of the face, which is small, and a character that was added to them
// since it was cut still shows, in the face it was cut from.
TEST(Drawing, TextIsSetInTheGamesOwnCutOfItsFace) {
    const GameFonts fonts;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    for (const auto& [face, file] :
         {std::pair<std::string, std::string>{CHINESE_FACE, "FizzwickSans-SC.otf"},
          std::pair<std::string, std::string>{JAPANESE_FACE, "FizzwickSans-JP.otf"}}) {
        PangoFontDescription* wanted = pango_font_description_from_string((face + " Bold 28").c_str());
        PangoFont* font = pango_context_load_font(context, wanted);
        ASSERT_NE(font, nullptr) << face;
        FcChar8* path = nullptr;
        ASSERT_EQ(FcPatternGetString(PANGO_FC_FONT(font)->font_pattern, FC_FILE, 0, &path), FcResultMatch);
        EXPECT_EQ(std::filesystem::path(reinterpret_cast<const char*>(path)).filename().string(), file);
        g_object_unref(font);
        pango_font_description_free(wanted);
    }

    EXPECT_TRUE(Lettering::canShow("收藏卡图鉴"));
    const std::string rare = "龘";
    EXPECT_FALSE(Lettering::canShow(rare)) << "the cut holds more than the game's words";
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* chinese =
        pango_font_description_from_string((std::string(CHINESE_FACE) + " Bold").c_str());
    pango_layout_set_font_description(layout, chinese);
    pango_layout_set_text(layout, rare.c_str(), -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    pango_font_description_free(chinese);
    g_object_unref(layout);
    g_object_unref(context);
}

TEST(View, ShowsTheWholeStageAndNothingUnpainted) {
    EXPECT_EQ(View::visibleArea(768, 1024), (Rect{-40, 0, 720, 960}));
    EXPECT_EQ(View::visibleArea(640, 2000), (Rect{0, -100, 640, 1160}));
    const View wide = View::fit(View::visibleArea(1920, 480), 1920, 480);
    EXPECT_EQ(wide.area, (Rect{-100, 0, 840, 960}));
    EXPECT_EQ(wide.toStage({960, 240}), View::STAGE.center());
}

}  // namespace
}  // namespace fizzwick
