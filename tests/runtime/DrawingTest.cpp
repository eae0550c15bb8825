/*
 * Renders small scenes and shapes in memory and checks the pixels, measured bounds or chosen fonts
 * that come out. Scene tests give a Sandbox a scene as text, place a named clip, draw the rig and
 * read the frame, which is black where nothing is painted. Lower-level tests call the resampler,
 * the halo painter and the colour cache directly, and compare the result with slower arithmetic
 * written out here or with a second rendering of the same art. Pseudo-random art starts from fixed
 * seeds, so a failure repeats. Where two roundings may differ the tests allow a few levels;
 * elsewhere they ask for equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "Sandbox.h"
#include "headless/ContactSheet.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/Halo.h"
#include "runtime/draw/Lettering.h"
#include "runtime/draw/Resample.h"

namespace fizzwick {
namespace {

TEST(Drawing, ColoursAlphaAndMasksReachThePixels) {
    // All cases are read at one pixel, the child's origin. Brightness -0.5 turns 255 into 127.5,
    // cut to 0x7F. Two discs in a half-faded group must give 0x80, not the 0xBF they would reach
    // if each were faded by itself. The ring is open at its centre, so masking a disc with it
    // leaves black there, while a halo of 45 reaches in far enough to turn it white.
    const std::vector<std::pair<std::string, std::uint32_t>> cases{
        {"{use: disc}", 0xFFFF0000},
        {"{use: disc, bright: -0.5}", 0xFF7F0000},
        {"{use: disc, tint: \"#00F\", tinted: 1}", 0xFF0000FF},
        {"{alpha: 0.5, children: [{use: disc}, {use: disc}]}", 0xFF800000},
        {"{use: disc, mask: ring}", 0xFF000000},
        {"{use: disc, mask: [0, 0, 0, 0]}", 0xFF000000},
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
    // Fading the rectangles separately would leave 0xBF red at x = 100, where they overlap. The
    // samples at 27 and 173 lie two pixels inside the outer edges, and 23 and 177 two outside, so
    // antialiasing does not blur the answer and a layer cut too small would show.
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
        // Unsigned arithmetic wraps by definition, so the sequence is the same on each platform
        // and run.
        seed = seed * 1664525 + 1013904223;
        // A top byte divisible by five becomes alpha zero, so roughly a fifth of the pixels are
        // wholly clear and lie scattered among the others.
        const std::uint32_t alpha = (seed >> 24) % 5 == 0 ? 0 : seed >> 24;
        // Scaling by alpha and rounding down keeps a channel no greater than its alpha, as
        // premultiplied pixels require: 200 at alpha 128 becomes 100.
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
        // The untinted pixels are copied out before the cache is asked again, and `made` is not
        // read after that, so the comparison does not depend on the first entry outliving the
        // second request.
        std::vector<std::uint32_t> plain;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) plain.push_back(made.pixel(x, y));
        }
        const Image& tinted = cache.get(art, 1, 1, color).image;
        // Blue comes first because index i is read at bit 8 * i, and blue is the lowest byte of an
        // ARGB word.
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
                    // The offset is scaled by alpha because the channels are premultiplied. With
                    // alpha 128, a channel of 100, multiplier 1.7 and offset -90 give 170 - 45.2 =
                    // 124.8, which is cut to 124 and lies within 0 to 128. At alpha 0 the clamp
                    // leaves nothing but 0.
                    const double value =
                        (before >> (8 * i) & 0xFF) * multipliers.at(i) + alpha * offsets.at(i) / 255;
                    expected |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value), 0, alpha))
                                << (8 * i);
                }
                // One level of difference is allowed for rounding; the alpha byte of the expected
                // pixel is the one from before the tint.
                if (channelGap(tinted.pixel(x, y), expected) > 1) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << color.redMultiplier << " " << color.redOffset;
    }
}

TEST(Drawing, ACapturedPictureStaysAsItWasAndIsSharpWhenEnlarged) {
    Sandbox box("{}", Sandbox::SHAPES, 1920, 2880);
    Clip& disc = box.place("disc");
    runtime().stage().add<Bitmap>(Picture::capture(disc, {-50, -50, 100, 100}, 2));
    // With the disc gone before the frame is drawn, any red in it must come from the captured
    // picture.
    disc.removeFromParent();
    box.tick();
    // The frame has three pixels to a stage unit. The 100-unit capture at scale 2 is shown 200
    // units wide, so the disc should have a radius of 300 pixels about (300, 300): row 1 is inside
    // its top and row 601 is past its bottom.
    EXPECT_EQ(box.rig.draw().pixel(300, 1), 0xFFFF0000);
    EXPECT_EQ(box.rig.draw().pixel(300, 601), 0xFF000000);
    // Along the diagonal the edge falls near 300 - 300 / √2 = 87.9, so 85 must be fully black and
    // 89 fully red. A blurred enlargement would leave mixed colours at one or both.
    EXPECT_EQ(box.rig.draw().pixel(85, 85), 0xFF000000);
    EXPECT_EQ(box.rig.draw().pixel(89, 89), 0xFFFF0000);
}

// A body painted as one picture and then turned and sized looks as its parts would, only a shade softer; past
// the sizes where it would not, and at rest, even between pixels, it is painted part by part.
TEST(Drawing, ABodyPaintedWholeLooksAsItsPartsWould) {
    for (const auto& [scale, rotation, alpha, x] : {std::tuple{0.62, 0.0, 1.0, 300.0},
                                                    {0.93, 11.0, 1.0, 300.0},
                                                    {1.2, -7.0, 0.6, 300.0},
                                                    {0.3, 20.0, 1.0, 300.0},
                                                    {2.0, 0.0, 1.0, 300.0},
                                                    {1.0, 0.0, 1.0, 300.4}}) {
        std::array<std::vector<std::uint32_t>, 2> frames;
        // The two scenes differ in the `whole` flag alone; the frame painted part by part goes to
        // index 0 and the other to index 1.
        for (const bool whole : {false, true}) {
            Sandbox box("body: {children: [{x: " + std::to_string(x) + ", y: 400, whole: " +
                        std::string(whole ? "true" : "false") + ", scale: " + std::to_string(scale) +
                        ", rot: " + std::to_string(rotation) + ", alpha: " + std::to_string(alpha) +
                        ", children: [{box: [-150, -100, 300, 200], color: \"#EEDD88\"}, {use: disc}, "
                        "{use: ring, x: 90, y: 40, rot: 30}, {use: disc, x: -30, y: -20, scale: 0.6, mask: "
                        "ring}]}]}");
            box.place("body");
            const Image& frame = box.rig.draw();
            for (int row = 0; row < frame.height(); ++row) {
                for (int column = 0; column < frame.width(); ++column)
                    frames[whole ? 1 : 0].push_back(frame.pixel(column, row));
            }
        }
        // Softer edges differ by a few dozen levels; a part out of place or missing would by hundreds.
        int worst = 0;
        for (std::size_t i = 0; i < frames[0].size(); ++i)
            worst = std::max(worst, channelGap(frames[0][i], frames[1][i]));
        EXPECT_LT(worst, 100) << scale << " at " << rotation;
        // This is pixel (300, 400) in row-major order, at the body's origin, where the colour is
        // flat and softening has nothing to change. The index holds only while the default frame
        // is 640 pixels wide.
        EXPECT_EQ(frames[0][400 * 640 + 300], frames[1][400 * 640 + 300]) << scale;
        // These limits merely sort the sampled cases: 0.3 and 2.0 on one side, 0.62 to 1.2 on the
        // other. They do not pin down where the painter itself changes over. Where it should paint
        // whole, some difference is demanded, since two identical frames would mean that the flag
        // had done nothing.
        if (scale > 1.5 || scale < 0.4 || (scale == 1 && rotation == 0)) {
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
    // A width of 60 at -0.85 reaches 51 units to the left of x = 100, to 49. Pixel 50 is therefore
    // just inside the far edge, and 101 lies on the side that the shape would cover if the
    // mirroring were lost.
    EXPECT_EQ(box.rig.draw().pixel(50, 20), 0xFF800000);
    EXPECT_EQ(box.rig.draw().pixel(101, 20), 0xFF000000);
}

// Passing over the clear corners of a bitmap must not change a single pixel.
TEST(Drawing, ResamplingReadsOnlyWhereThereIsInk) {
    // Rows are `stride` bytes apart, which need not be four times the width, so the row offset is
    // counted in bytes and not in pixels.
    const auto fill = [](const Image& image, int x, int y, std::uint32_t argb) {
        std::memcpy(image.data() + static_cast<std::ptrdiff_t>(y) * image.stride() + x * 4, &argb, 4);
    };
    Image bitmap(60, 44);
    // Draws a slanting line from (9, 30) up to (48, 12), with a half-transparent pixel of the same
    // premultiplied colour under each solid one. It leaves two opposite corners of its bounding
    // box clear.
    for (int x = 9; x < 49; ++x) {
        const int y = 30 - (x - 9) * 18 / 39;
        fill(bitmap, x, y, 0xFFFF8800);
        fill(bitmap, x, y + 1, 0x80804400);
    }
    const Ink ink = Ink::of(bitmap);
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.right - ink.left, 45);
    // Bounds that exclude nothing: the 60 by 44 pixels by column and row, then the extremes of x +
    // y, 0 to 102, and of x - y, -43 to 59. For the slanting line x + y runs only from 39 to 61,
    // which is what lets the corners be passed over.
    const Ink whole{0, 59, 0, 43, 0, 59 + 43, -43, 59};
    const Image clear(8, 8);
    EXPECT_TRUE(Ink::of(clear).empty());

    for (const double degrees : {0.0, 17.0, 45.0, 90.0, 143.0, 222.0, 315.0}) {
        for (const double scale : {0.7, 1.0, 2.3}) {
            Image measured(160, 160);
            Image full(160, 160);
            // The bitmap's centre is moved to the origin first, so that it turns and scales about
            // its middle. The fractional position keeps the sampling points off the pixel grid,
            // and the angles reach into all four quadrants.
            const Matrix m =
                Matrix::placement(80.3, 79.6, degrees, scale, scale * 1.1) * Matrix::translation(-30, -22);
            for (const auto& [target, bounds] : {std::pair{&measured, &ink}, {&full, &whole}}) {
                for (int y = 0; y < 160; ++y) {
                    // A translucent backdrop shows up a wrongly skipped pixel in its alpha as well
                    // as in its colour.
                    for (int x = 0; x < 160; ++x) fill(*target, x, y, 0x80193355);
                }
                paintResampled(target->context().get(), bitmap, *bounds, m, {0, 0, 160, 160}, 0.9);
            }
            // No tolerance is given, as both images come from the same routine and differ only in
            // the bounds it was handed.
            ASSERT_EQ(differingRows(measured, full), 0) << degrees << " degrees at " << scale;
        }
    }
}

// Upright art takes a faster road through the resampler than turned art does; either way a pixel must be
// what bilinear filtering and blending over make of it.
TEST(Drawing, ResamplingFiltersAndBlendsAsItShould) {
    Image bitmap(90, 40);
    std::uint32_t seed = 7;
    // The outermost ring of pixels stays clear, so the art ends inside its bitmap on all sides.
    for (int y = 1; y < 39; ++y) {
        for (int x = 1; x < 89; ++x) {
            seed = seed * 1664525 + 1013904223;
            const std::uint32_t a = seed >> 24;
            const auto channel = [&](int shift) { return ((seed >> shift) & 0xFF) * a / 255; };
            const std::uint32_t argb = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
            std::memcpy(bitmap.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride() + x * 4, &argb, 4);
        }
    }
    // Beyond the bitmap counts as transparent, so the filter can ask for neighbours at -1 or at
    // the width without reading out of range.
    const auto at = [&](int x, int y, int shift) -> double {
        if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height()) return 0;
        return (bitmap.pixel(x, y) >> shift) & 0xFF;
    };
    constexpr std::uint32_t UNDER = 0xFF306090;
    // The first four cases are upright, one of them mirrored, and the last is turned, so both
    // roads are taken.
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
                // Goes backwards from the centre of a target pixel to the bitmap, then takes off
                // half a pixel because samples sit at pixel centres too. In the first case x = 100
                // gives 100.5 - 100.4 + 45 = 45.1, so u = 44.6: column 44 weighs 0.4 and column 45
                // weighs 0.6.
                const Point p = back.map(Point{x + 0.5, y + 0.5});
                const double u = p.x - 0.5;
                const double v = p.y - 0.5;
                // Rounding must go down, not towards zero: u = -0.4 belongs between columns -1 and
                // 0, and a bare cast would choose 0 and make `across` negative.
                const int left = static_cast<int>(std::floor(u));
                const int top = static_cast<int>(std::floor(v));
                const double across = u - left;
                const double along = v - top;
                // Blends four neighbours of one premultiplied channel, first across and then down,
                // and applies the 0.9 opacity to alpha and colour alike.
                const auto sample = [&](int shift) {
                    return 0.9 * ((at(left, top, shift) * (1 - across) + at(left + 1, top, shift) * across) *
                                      (1 - along) +
                                  (at(left, top + 1, shift) * (1 - across) +
                                   at(left + 1, top + 1, shift) * across) *
                                      along);
                };
                // The share of the backdrop that shows through. If the filtered alpha is 127.5,
                // half remains, and the backdrop's blue of 144 adds 72.
                const double through = 1 - sample(24) / 255;
                for (const int shift : {0, 8, 16, 24}) {
                    const double expected = sample(shift) + ((UNDER >> shift) & 0xFF) * through;
                    const double got = (target.pixel(x, y) >> shift) & 0xFF;
                    // Counts channels, not pixels, so a single bad pixel can add up to four.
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
    // The reference: draws the art into a group, stamps its alpha in white at 24 points 15 degrees
    // apart, then paints the art itself over the stamps. The width is in the art's own units, so
    // 6.5 at scale 3.7 is about 24 pixels.
    const auto stamped = [&](cairo_t* cr, double width) {
        cairo_push_group(cr);
        art(cr);
        cairo_pattern_t* silhouette = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        for (int i = 0; i < 24; ++i) {
            const double angle = i * 2 * std::numbers::pi / 24;
            // The translation must be undone after each stamp; otherwise the offsets would add up
            // and the stamps would wander off the circle.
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
            // The backdrop is painted before this matrix is set, so it fills the image whatever
            // the turn and scale.
            const cairo_matrix_t matrix = toCairo(Matrix::placement(150.3, 149.6, degrees, scale, scale));
            cairo_set_matrix(cr.get(), &matrix);
            // Set after the matrix, so the clip is in the art's units and turns with it. It leaves
            // room for the halo: the line's ends at 40 plus a width of 6.5 reach 46.5, within 50.
            clipTo(cr.get(), {-50, -45, 100, 90});
            i == 0 ? paintWithHalo(cr.get(), width, art) : stamped(cr.get(), width);
        }
        int worst = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x)
                worst = std::max(worst, channelGap(images[0].pixel(x, y), images[1].pixel(x, y)));
        }
        EXPECT_LE(worst, 5) << "at " << scale << " turned " << degrees;
    }
}

TEST(Drawing, TextWrapsSizesItselfAndShrinksToFit) {
    const std::string words = "雨が降っています。下雨了，快去拿伞。";
    const Rect line = TextField(words, {.size = 30}).bounds();
    const Rect wrapped = TextField(words, {.size = 30, .width = 200}).bounds();
    const Rect fitted = TextField(words, {.size = 30, .width = 200, .fit = true}).bounds();
    // The text has 18 full-width characters, each about as wide as the size, which makes some 540
    // units on one line.
    EXPECT_NEAR(line.width, 18 * 30, 8);
    EXPECT_NEAR(line.center().x, 0, 2);
    EXPECT_LE(std::max(wrapped.width, fitted.width), 202);
    // At 540 units against a width of 200, wrapping needs three lines at least.
    EXPECT_GT(wrapped.height, 2.5 * line.height);
    // Fitting shrinks the letters instead of wrapping them, so the result is lower than even one
    // line at full size.
    EXPECT_LT(fitted.height, line.height);
    EXPECT_GT(TextField("上\r下", {.size = 30}).bounds().height, 1.7 * line.height);
}

/// The leftmost and rightmost inked columns of each run of inked rows from `top` to `bottom`, on a black
/// frame: one for each line of words.
std::vector<std::pair<int, int>> inkOfLines(const Image& frame, int top, int bottom) {
    std::vector<std::pair<int, int>> lines;
    // A row without ink closes the current run. Lines of words that touch would therefore count as
    // one, and a character with a gap between its strokes would be split unless a neighbour on the
    // same line fills those rows.
    bool inLine = false;
    for (int y = top; y < bottom; ++y) {
        // Starting beyond both edges lets the first inked column set both ends, and leaves `right`
        // at -1 for a blank row.
        int left = frame.width();
        int right = -1;
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == 0xFF000000) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.emplace_back(left, right);
        inLine = true;
        // Widens the run to cover this row, so the pair ends up as the extremes over all rows of
        // the line.
        lines.back() = {std::min(lines.back().first, left), std::max(lines.back().second, right)};
    }
    return lines;
}

double middleOf(const std::pair<int, int>& ink) {
    // Dividing by 2.0 keeps the half pixel when the ends add up to an odd number.
    return (ink.first + ink.second) / 2.0;
}

// A full-width ！ or ？ stands in the left half of its box; words that end in one are still centred by their
// ink.
TEST(Drawing, CentredWordsAreCentredByTheirInk) {
    for (const char* words : {"要下雨啦", "厕所没纸了！", "另一头呢？", "躲过啦！轮到你了！"}) {
        Sandbox box(std::string("one: {children: [{text: ") + words +
                    ", x: 320, y: 200, size: 60, color: \"#FFF\"}]}");
        box.place("one");
        const auto lines = inkOfLines(box.rig.draw(), 150, 250);
        // Stops the test here if no line was found, because the first one is read next.
        ASSERT_EQ(lines.size(), 1U) << words;
        EXPECT_NEAR(middleOf(lines[0]), 320, 2) << words;
    }
    // Lines are placed together, so one that ends in ！ moves none of the others.
    Sandbox box(
        "two: {children: [{text: \"来者不善\\r它要干什么？\", x: 320, y: 200, size: 60, color: \"#FFF\"}]}");
    box.place("two");
    const auto lines = inkOfLines(box.rig.draw(), 0, 400);
    ASSERT_EQ(lines.size(), 2U);
    // Only the first line is checked: the mark that ends the second must not have pulled it
    // sideways.
    EXPECT_NEAR(middleOf(lines[0]), 320, 3) << "the first line";
}

// A character or two that wrapping would leave on a line of their own take company from the line before, and
// the lines stay as many and where they were.
TEST(Drawing, WrappingLeavesNoCharacterAlone) {
    // Fifteen characters of 30 units need 450. Fourteen fit in 424, so plain wrapping would leave
    // one alone on the second line.
    Sandbox box(
        "w: {children: [{text: 一二三四五六七八九十一二三四五, x: 320, y: 200, size: 30, width: 424, "
        "color: \"#FFF\"}]}");
    box.place("w");
    const auto lines = inkOfLines(box.rig.draw(), 0, 960);
    ASSERT_EQ(lines.size(), 2U);
    // Two characters span 60 units at most, so ink wider than 80 needs a third; the 10 allows for
    // the blank margins inside the characters' boxes.
    EXPECT_GT(lines[1].second - lines[1].first, 3 * 30 - 10) << "the last line has three characters or more";
    EXPECT_NEAR(middleOf(lines[0]), 320, 2);
}

// The game's words are set in its own cut of the face, which is small, and a character that was added to them
// since it was cut still shows, in the face it was cut from.
TEST(Drawing, TextIsSetInTheGamesOwnCutOfItsFace) {
    // Not named again, but it lives to the end of the test, so it is still there for all the
    // lookups below.
    const GameFonts fonts;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    for (const auto& [face, file] :
         {std::pair<std::string, std::string>{CHINESE_FACE, "FizzwickSans-SC.otf"},
          std::pair<std::string, std::string>{JAPANESE_FACE, "FizzwickSans-JP.otf"}}) {
        PangoFontDescription* wanted = pango_font_description_from_string((face + " Bold 28").c_str());
        PangoFont* font = pango_context_load_font(context, wanted);
        ASSERT_NE(font, nullptr) << face;
        FcChar8* path = nullptr;
        // Pango answers with the nearest face it has, so getting a font proves little; the file
        // behind it is what tells. The path belongs to the font's pattern, so it is not freed here
        // and is read before the font is released.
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
    // Zero unknown glyphs means that the layout found the character in some font, although the
    // line above shows that the cut lacks it.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    pango_font_description_free(chinese);
    g_object_unref(layout);
    g_object_unref(context);
}

// The cut keeps, word for word, what the face it was cut from says of its copyright, version and licence.
TEST(Drawing, TheGamesCutOfItsFaceKeepsTheOriginalsNotices) {
    const GameFonts fonts;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Returns one entry of a face's name table in English, or an empty string if no font loads or
    // the entry is absent. The text is copied out before the font is released, since the HarfBuzz
    // face is borrowed from it.
    const auto nameIn = [&](const std::string& face, hb_ot_name_id_t id) {
        PangoFontDescription* wanted = pango_font_description_from_string((face + " Bold 28").c_str());
        PangoFont* font = pango_context_load_font(context, wanted);
        std::string text;
        if (font != nullptr) {
            hb_face_t* opened = hb_font_get_face(pango_font_get_hb_font(font));
            const hb_language_t english = hb_language_from_string("en", -1);
            // The first call only measures, and its answer leaves out the closing zero, hence the
            // one added. The second call sets `size` to the length written, again without the
            // zero, so the last resize trims it: a name of 7 bytes gets a buffer of 8 and ends as
            // 7.
            unsigned size = hb_ot_name_get_utf8(opened, id, english, nullptr, nullptr) + 1;
            text.resize(size);
            hb_ot_name_get_utf8(opened, id, english, &size, text.data());
            text.resize(size);
            g_object_unref(font);
        }
        pango_font_description_free(wanted);
        return text;
    };
    for (const std::string script : {"SC", "JP"}) {
        for (const hb_ot_name_id_t id : {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_VERSION_STRING,
                                         HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL}) {
            const std::string original = nameIn("Noto Sans CJK " + script, id);
            // Without this check two missing entries would compare as equal and the test would
            // pass on nothing.
            EXPECT_FALSE(original.empty()) << script << " " << id;
            EXPECT_EQ(nameIn("Fizzwick Sans " + script, id), original) << script << " " << id;
        }
    }
    g_object_unref(context);
}

TEST(View, ShowsTheWholeStageAndNothingUnpainted) {
    // At 1024 pixels for 960 units, 768 pixels show 720 units, 40 more on each side of the stage's
    // 640.
    EXPECT_EQ(View::visibleArea(768, 1024), (Rect{-40, 0, 720, 960}));
    // At one pixel to a unit 2000 units would fit, but the view stops 100 beyond the stage at
    // either end: 100 + 960 + 100 = 1160.
    EXPECT_EQ(View::visibleArea(640, 2000), (Rect{0, -100, 640, 1160}));
    // The height sets the scale at half a pixel to a unit, and the width is held to 840 units,
    // which fill 420 of the 1920 pixels. The middle pixel must still map to the middle of the
    // stage, so the view has to be centred in the window.
    const View wide = View::fit(View::visibleArea(1920, 480), 1920, 480);
    EXPECT_EQ(wide.area, (Rect{-100, 0, 840, 960}));
    EXPECT_EQ(wide.toStage({960, 240}), View::STAGE.center());
}

// A play's sheet is thinned to so many frames; a short play keeps every one of its own.
TEST(ContactSheet, ThinsOnlyASheetWithMoreCellsThanItKeeps) {
    // Thirty cells are over the limit of 18 and must come down to exactly that; five are under it
    // and must be neither dropped nor padded.
    for (const auto& [cells, kept] : std::vector<std::pair<int, int>>{{30, 18}, {5, 5}}) {
        ContactSheet sheet;
        for (int cell = 0; cell < cells; ++cell) sheet.add(Image(4, 4), 2, std::to_string(cell));
        sheet.thinTo(18);
        EXPECT_EQ(sheet.size(), kept) << cells;
    }
}

}  // namespace
}  // namespace fizzwick
