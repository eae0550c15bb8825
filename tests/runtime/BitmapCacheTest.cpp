#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Sandbox.h"
#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/Box.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/Layers.h"

namespace fizzwick {
namespace {

// Memory that a large image let go may come back in the next, which must still start clear. The last two are
// large enough for huge pages, fresh and then taken back.
TEST(BitmapCache, ANewImageIsClearWhateverTheLastOneHeld) {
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

// Memory kept ready for an image of the frame's size is made ready over a few calls and then held once,
// within the limit, and the next such image takes it.
TEST(BitmapCache, MemoryIsKeptReadyForOneImageOfASize) {
    Image::keepFreed(0);
    EXPECT_TRUE(Image::keepReady(1000, 1000));
    EXPECT_EQ(Image::keptBytes(), 0U) << "beyond the limit";
    Image::keepFreed(8U << 20U);
    EXPECT_FALSE(Image::keepReady(1000, 1000)) << "a step at a time";
    EXPECT_EQ(Image::keptBytes(), 0U) << "not held until ready";
    EXPECT_TRUE(Image::keepReady(1000, 1000));
    const std::size_t ready = Image::keptBytes();
    EXPECT_GE(ready, 4000U * 1000U);
    EXPECT_TRUE(Image::keepReady(1000, 1000));
    EXPECT_TRUE(Image::keepReady(900, 1000));
    EXPECT_EQ(Image::keptBytes(), ready) << "what is kept serves both";
    const unsigned char* used = nullptr;
    {
        const Image image(1000, 1000);
        EXPECT_EQ(Image::keptBytes(), 0U);
        EXPECT_EQ(image.pixel(999, 999), 0U);
        used = image.data();
    }
    EXPECT_EQ(Image::keptBytes(), ready) << "let go, it is kept again";
    {
        const Image again(1000, 1000);
        EXPECT_EQ(again.data(), used) << "what is kept is used, not mapped anew";
    }
    Image::keepFreed(ready + ready / 4);
    { const Image smaller(700, 700); }
    EXPECT_EQ(Image::keptBytes(), ready) << "the larger memory stays, the smaller goes";
    Image::keepFreed(0);
    EXPECT_EQ(Image::keptBytes(), 0U);
}

// Runs `act` where the process may take no more memory than it has, and then lifts the limit again, also when
// `act` throws: the tests after it need their memory.
void withNoMemoryToSpare(const std::function<void()>& act) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const rlimit before = limit;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const struct Lift {
        const rlimit& before;
        ~Lift() { EXPECT_EQ(setrlimit(RLIMIT_AS, &before), 0); }
    } lift{before};
    act();
}

// Where the system has no memory to map, none is kept ready: there is nothing more to do, and nothing is held
// for the next image to take.
TEST(BitmapCache, MemoryThatCannotBeMappedIsNotKeptReady) {
    Image::keepFreed(0);  // What a renderer of an earlier test kept would otherwise count as made ready.
    Image::keepFreed(8U << 20U);
    bool done = false;
    std::size_t kept = 0;
    withNoMemoryToSpare([&] {
        done = Image::keepReady(1000, 1000);
        kept = Image::keptBytes();
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(kept, 0U);
    Image::keepFreed(0);
}

// An image that the system has no memory for is an error that says so, mapped in small pages or in huge ones,
// never an image over nothing that the first stroke would crash on.
TEST(BitmapCache, AnImageThatNoMemoryCanHoldIsAnError) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own allocator cannot work under a memory limit";
#endif
    // Memory that earlier tests let go can still hold an image, so this is tried in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int refused = 0;
            for (const int side : {1000, 2000}) {
                withNoMemoryToSpare([&] {
                    try {
                        const Image image(side, side);
                    } catch (const std::runtime_error&) {
                        ++refused;
                    }
                });
            }
            std::exit(refused == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(BitmapCache, TheCacheIsBounded) {
    Sandbox box("{}", Sandbox::SHAPES, 160, 240);
    Clip& disc = box.place("disc");
    for (int percent = 1000; percent < 1200; ++percent) {  // 60 MB of bitmaps in all.
        disc.setScale(percent / 100.0);
        box.rig.draw();
    }
    EXPECT_LT(box.rig.renderer().cachedBytes(), 16U << 20U);
}

// Turned art is resampled from a bitmap. A small part gets one finer than it is shown, so that its outline
// stays crisp; large art is dear to rasterise, so one bitmap serves it from a little over half its size to a
// little over its size, as a pop-up grows, and only beyond that is another made.
TEST(BitmapCache, TurnedArtIsResampledFromABitmapFitForItsSize) {
    Sandbox box("{}",
                std::string(Sandbox::SHAPES) +
                    R"(<g id="wall"><rect x="-150" y="-150" width="300" height="300" fill="#0F0"/></g>)");
    Clip& disc = box.place("disc");
    disc.moveTo({200, 200});
    disc.setRotation(30);
    Renderer small(box.rig.renderer().view());
    small.draw(runtime().stage());
    EXPECT_GT(small.cachedBytes(), 4U * 100U * 100U * 17U / 10U)
        << "a bitmap no finer than the disc is shown";
    disc.removeFromParent();

    Clip& wall = box.place("wall");
    wall.moveTo({300, 400});
    wall.setRotation(10);
    Renderer large(box.rig.renderer().view());
    std::size_t first = 0;
    for (const double scale : {0.55, 0.8, 1.0, 1.3}) {
        wall.setScale(scale);
        large.draw(runtime().stage());
        if (first == 0) first = large.cachedBytes();
        EXPECT_EQ(large.cachedBytes(), first) << "another bitmap at " << scale;
    }
    for (const double scale : {0.4, 1.6}) {
        wall.setScale(scale);
        const std::size_t before = large.cachedBytes();
        large.draw(runtime().stage());
        EXPECT_GT(large.cachedBytes(), before) << "the same bitmap at " << scale;
    }
}

TEST(BitmapCache, TheCacheKeepsWhatIsShownLongest) {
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

TEST(BitmapCache, TheCacheKeepsToItsBudgetWhileAFrameIsPainted) {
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
TEST(BitmapCache, TheCacheKeepsBitmapsMadeAheadApart) {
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
TEST(BitmapCache, ABitmapMadeAheadTellsWhatAnotherSizeWouldCost) {
    BitmapCache cache;
    const auto art = std::make_shared<Box>(Rect{0, 0, 300, 300}, 0x993366);
    cache.trim(1U << 24U, {});
    ASSERT_TRUE(cache.prepare(art, 1, 1, {}, 1U << 24U));
    // Any bitmap takes longer than this to make.
    constexpr double BUDGET_MS = 1e-6;
    EXPECT_TRUE(cache.mayWait(*art, 2, 2, {}, BUDGET_MS));
    EXPECT_FALSE(cache.mayWait(*art, 2, 2, {}, 1e9)) << "there is time to make it";
    EXPECT_FALSE(cache.mayWait(*art, 1, 1, {}, BUDGET_MS)) << "a bitmap of its size is at hand";
    const BitmapCache::Near near = cache.getNear(art, 2, {}, BUDGET_MS);
    EXPECT_EQ(near.scale, 1) << "the bitmap made ahead stands in";
}

// A new picture of a fading group may take the memory of one that this frame has not asked for, which would
// go at its end, but never that of one in use; and it starts clear.
TEST(BitmapCache, ANewPictureReusesOnlyOneThatThisFrameLeftAside) {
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
TEST(BitmapCache, BitmapsMadeAheadThatALookNoLongerWantsJoinTheRest) {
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

// Art that a look ahead found no room for gets it once a look lets go of what it no longer asks for, as when
// a pop-up that cannot open any more gives way to one that will: that look says so, and no other.
TEST(BitmapCache, ALookAheadTellsWhenItMadeRoomForArtThatFoundNone) {
    BitmapCache cache;
    const auto square = [] { return std::make_shared<Box>(Rect{0, 0, 100, 100}, 0x336699); };
    const auto early = square();
    const auto late = square();
    ASSERT_TRUE(cache.prepare(early, 1, 1, {}, 1U << 20U));
    const std::size_t room = cache.bytes();
    EXPECT_FALSE(cache.endLookAhead()) << "nothing was refused";

    EXPECT_TRUE(cache.prepare(early, 1, 1, {}, room));
    EXPECT_FALSE(cache.prepare(late, 1, 1, {}, room)) << "no room";
    EXPECT_FALSE(cache.endLookAhead()) << "what holds the room was asked for";

    EXPECT_FALSE(cache.prepare(late, 1, 1, {}, room)) << "the room is held until the look ends";
    EXPECT_TRUE(cache.endLookAhead());
    EXPECT_TRUE(cache.prepare(late, 1, 1, {}, room));
}

// Ticks with the game's raster budget until the renderer has made ahead all it will, or gives up; what it
// then holds. It has made something once it holds more than one with no budget, which makes nothing ahead,
// and all of it once that has stood a while: a busy host's frames make a little each, or have no time to
// spare.
std::size_t lookAhead(Sandbox& box, Renderer& paced) {
    constexpr int STILL_TICKS = 30;
    Renderer plain(box.rig.renderer().view());
    plain.draw(runtime().stage());
    paced.setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
    std::size_t held = paced.cachedBytes();
    for (int tick = 0, still = 0; tick < 600 && (held <= plain.cachedBytes() || still < STILL_TICKS);
         ++tick) {
        box.tick();
        paced.draw(runtime().stage());
        still = paced.cachedBytes() == held ? still + 1 : 0;
        held = paced.cachedBytes();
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
TEST(BitmapCache, HiddenArtThatWillShowHasItsBitmapsMadeAhead) {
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
TEST(BitmapCache, AShrunkBodyPaintedWholeHasItsBitmapsMadeAheadForItsFullSize) {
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
TEST(BitmapCache, ArtJustBeyondThePictureHasItsBitmapsMadeAhead) {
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
TEST(BitmapCache, ArtBesideThePictureLeavesRoomForWhatIsForeseen) {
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
TEST(BitmapCache, NewArtOnShowSendsTheRendererLookingAhead) {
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
TEST(BitmapCache, ASceneWithNoFrameToSpareStillMakesBitmapsAhead) {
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

}  // namespace
}  // namespace fizzwick
