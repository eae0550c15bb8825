#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "Sandbox.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/DrawList.h"
#include "runtime/draw/Painter.h"
#include "runtime/draw/Picture.h"

namespace fizzwick {
namespace {

// A wall far larger than the window onto it, yet small enough to be rasterised whole when shown itself, with
// ink that crosses the window's edges.
constexpr const char* WALL = R"(
    <g id="wall">
     <rect x="-200" y="-200" width="400" height="400" fill="#FFF"/>
     <circle cx="13" cy="-7" r="40" fill="#F00"/>
     <path d="M-70,41L70,-33" stroke="#00F" stroke-width="3"/>
    </g>)";

// Cairo rounds ink that it cuts at a bitmap's edge a little differently, here and there along an edge. Art
// that was out by even half a pixel would differ by far more.
constexpr int LEEWAY = 24;

// Only the part of large art that a picture shows is rasterised for it; that part must land where the whole
// would.
TEST(Picture, AWindowOntoLargeArtLooksLikeTheArtThere) {
    for (const int width : {640, 1600, 2000}) {
        Sandbox box("{}", WALL, width, width * 3 / 2);
        Clip& wall = box.place("wall");
        const int side = 100 * width / 640;
        const auto shot = [&] {
            box.tick();
            const Image& frame = box.rig.draw();
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) pixels.push_back(frame.pixel(x, y));
            }
            return pixels;
        };
        wall.moveTo(50, 50);
        const auto expected = shot();
        wall.removeFromParent();
        auto& window = runtime().stage().add<Bitmap>(Picture::capture(wall, {-50, -50, 100, 100}));
        const auto shown = shot();
        int worst = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            worst = std::max(worst, channelGap(shown[i], expected[i]));
        EXPECT_LE(worst, LEEWAY) << "in a window " << width << " wide";
        window.removeFromParent();
    }
}

// A symbol that begins with an unseen box is a picture of that box, as a bitmap of a fixed size is, whatever
// its drawings overhang; one without is a picture of all that it draws.
TEST(Picture, ASymbolWithAFrameIsAPictureOfItsFrame) {
    Sandbox box(R"(
framed:
  children: [{box: [-20, -10, 60, 40]}, {use: disc, x: 40, y: 10}]
loose:
  children: [{use: disc, x: 40, y: 10}])");
    for (const auto& [symbol, width, height] : {std::tuple{"t/framed", 60, 40}, {"t/loose", 100, 100}}) {
        const PicturePtr picture = Picture::fromSymbol(symbol);
        ASSERT_NE(picture, nullptr) << symbol;
        EXPECT_EQ(picture->width(), width) << symbol;
        EXPECT_EQ(picture->height(), height) << symbol;
    }
    EXPECT_EQ(Picture::fromSymbol("t/nothing"), nullptr);
}

// A picture of many pieces of art makes their bitmaps ahead a few at a time, over several looks, and the
// picture then laid down from them is the one made at once.
TEST(Picture, APictureMadeAheadPieceByPieceIsTheOneMadeAtOnce) {
    Sandbox box("{}");
    auto& scene = runtime().stage().add<Container>();
    for (int i = 0; i < 6; ++i) {
        Clip& piece = scene.add<Clip>(i % 2 == 0 ? "t/disc" : "t/ring");
        piece.moveTo(40.0 * i, 15.0 * i);
        piece.setRotation(20.0 * i);
        piece.setScaleX(0.5 + 0.2 * i);
    }
    const PicturePtr picture = Picture::capture(scene, {-60, -60, 320, 200});
    constexpr double SCALE = 1.7;

    BitmapCache ahead;
    int looks = 1;
    for (;; ++looks) {
        int time = looks;  // Asked before each piece, made or not: each look makes one more.
        if (ahead.prepare(picture, SCALE, SCALE, {}, 1U << 24U, [&] { return time-- > 0; })) break;
        ASSERT_LT(looks, 30) << "it never finishes";
    }
    EXPECT_GT(looks, 3) << "the pieces were made over several looks";

    BitmapCache once;
    const Image& made = once.get(picture, SCALE, SCALE, {}).image;
    EXPECT_EQ(differingRows(ahead.get(picture, SCALE, SCALE, {}).image, made), 0);

    // A look whose time runs out among the parts of its last piece of art is not over, or the parts made so
    // far would be let go with it.
    scene.removeFromParent();
    runtime().stage().add<Bitmap>(picture).setScale(SCALE);
    BitmapCache cache;
    int time = 2;
    EXPECT_FALSE(
        prepareBitmaps(listContent(runtime().stage(), {}), cache, 1, 1U << 24U, [&] { return time-- > 0; }));
}

}  // namespace
}  // namespace fizzwick
