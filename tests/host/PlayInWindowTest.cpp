#include <algorithm>
#include <chrono>
#include <cmath>

#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "game/GameScene.h"
#include "host/Program.h"
#include "support/RunningGame.h"
#include "walk/Player.h"

// Last, since its macros take names that the others use.
#include <X11/Xlib.h>

namespace fizzwick {
namespace {

/// Where things are on a screen of 480 by 720, as a run without a window finds them.
struct Places {
    Point stageButton, umbrella, closeItem, slot, hero;
};

Places surveyAndSkipTutorial(const std::filesystem::path& saves) {
    const walk::Play nothing;
    walk::Player player(nothing, {.width = 480, .height = 720, .dataDir = saves});
    const auto after = [&](const std::string& lines, const std::string& target) {
        player.run(walk::parsePlays("== survey\n" + lines, "the survey").front().steps);
        return walk::Game::find(target)->globalBounds().center();
    };
    Places places;
    places.stageButton = after("launch\nexpect scene TitleScene\nwait 200", "SelectPanel0.stage0");
    places.umbrella =
        after("tap SelectPanel0.stage0\ntap howToPlayPop.close_btn\nwait 24", "item:KASA_YELLOW");
    places.closeItem = after("tap item:KASA_YELLOW\nwait 11", "itemGetPop._in.close_btn");
    places.hero = after("wait 30", "sh");
    places.slot = walk::Game::play()
                      .itemCtrl.slotOf(walk::Game::main().pro->getItemNo("KASA_YELLOW"))
                      ->globalBounds()
                      .center();
    return places;
}

// What a window manager sends when the close button is clicked.
void closeWindow(const std::string& displayName, const std::string& id) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()),
                                                              XCloseDisplay);
    ASSERT_TRUE(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(id);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

bool firstStageIsCleared(const std::filesystem::path& saves) {
    const TempDir copy;
    std::filesystem::copy(saves / "quarnDB.db", copy.path());
    const RunningGame game({.dataDir = copy.path()});
    return game.main.stm->isStageClear(0);
}

TEST_F(OnScreen, TheUmbrellaIsTakenAndDraggedByMouseAndTheClearIsSaved) {
    create_directories(saves);
    const Places places = surveyAndSkipTutorial(saves);
    Process playing(game({"--size", "480x720"}));
    const std::string id = window();
    xdotool({"windowmove", id, "0", "0"});

    // The window cannot be asked how far it is, so the whole gesture is repeated; out of turn each part is
    // harmless. Each time it goes more slowly, for a game held up by a busy machine.
    const auto gesture = [&](double pause) {
        Words words;
        const auto at = [&](Point place, const std::string& action) {
            const auto pixel = [](double units) { return std::to_string(std::lround(units * 0.75)); };
            words.insert(words.end(), {"mousemove", pixel(place.x), pixel(place.y), action, "1", "sleep",
                                       std::to_string(pause)});
        };
        at(places.stageButton, "click");
        at(places.umbrella, "click");
        at(places.closeItem, "click");
        at(places.slot, "mousedown");
        at({places.hero.x, places.hero.y + walk::Finger::ICON_LIFT}, "mouseup");
        return words;
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    for (double pause = 0.15;
         !firstStageIsCleared(saves) && playing.running() && std::chrono::steady_clock::now() < giveUp;
         pause = std::min(pause * 1.5, 2.0))
        xdotool(gesture(pause));

    closeWindow(display, id);
    EXPECT_EQ(playing.exitCode(), 0) << playing.output();
    EXPECT_TRUE(firstStageIsCleared(saves));
}

}  // namespace
}  // namespace fizzwick
