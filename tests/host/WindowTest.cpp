#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/Process.h"
#include "host/VirtualScreen.h"
#include "host/Waiting.h"
#include "host/Window.h"
#include "host/WindowEvents.h"
#include "native/Phone.h"
#include "support/Environment.h"
#include "support/RunningGame.h"

// Last, since its macros take names that the others use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fizzwick {
namespace {

/// A game of 240x360 in a window of the given size, on an X server of the test's own.
struct WindowOnScreen {
    explicit WindowOnScreen(WindowSize size, int depth = 24) : screen(depth), window(size, Settings{}) {}
    // SDL wakes its own wait by a message to the window over a second connection, and one still on its way as
    // the window goes fails, which Xlib answers by ending the program. The game hides its window well before
    // it goes; a test gives the message a moment.
    ~WindowOnScreen() {
        window.hide();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    WindowOnScreen(const WindowOnScreen&) = delete;
    WindowOnScreen& operator=(const WindowOnScreen&) = delete;

    /// Art that waits for its bitmap is painted within a few frames.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            events.wait(5);
            window.present(rig.runtime.stage());
        }
    }

    const VirtualScreen screen;
    const std::string display = screen.display();
    const Environment pointed{"DISPLAY", display};
    RunningGame game{{.width = 240, .height = 360}};
    Headless& rig = game.rig;
    Window window;
    WindowEvents events{window, rig.runtime, rig.native.phone};
};

void xdotool(const std::string& display, const std::vector<std::string>& command) {
    std::vector<std::string> line{"DISPLAY=" + display, "xdotool"};
    line.insert(line.end(), command.begin(), command.end());
    Process(line).exitCode();
}

/// Runs the xdotool commands on the game's window, which they name `%1`.
void onTheWindow(const std::string& display, std::vector<std::string> command) {
    command.insert(command.begin(), {"search", "--name", "^Fizzwick$"});
    xdotool(display, command);
}

using Server = std::unique_ptr<Display, int (*)(Display*)>;

/// The game's window on the X server, or 0.
XID gameWindow(const std::string& display) {
    Process search({"DISPLAY=" + display, "xdotool", "search", "--name", "^Fizzwick$"});
    search.exitCode();
    return search.output().empty() ? 0 : std::stoul(search.output());
}

/// The pixels of the window that differ from `frame`, as the X server has them. A server of ten bits a colour
/// may round a colour to the nearest of its own.
int differencesFrom(const std::string& display, const Image& frame, int depth = 24) {
    const XID shownWindow = gameWindow(display);
    const Server server(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!server || shownWindow == 0) return -1;
    const auto letGo = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(letGo)> shown(
        XGetImage(server.get(), shownWindow, 0, 0, frame.width(), frame.height(), AllPlanes, ZPixmap), letGo);
    if (!shown) return -1;
    const unsigned bits = depth == 30 ? 10 : 8;
    const auto apart = [&](unsigned long shownPixel, std::uint32_t drawn) {
        for (unsigned channel = 0; channel < 3; ++channel) {
            const auto value =
                static_cast<int>((shownPixel >> (channel * bits)) & ((1U << bits) - 1)) >> (bits - 8);
            if (std::abs(value - static_cast<int>((drawn >> (channel * 8)) & 0xFFU)) > (bits == 8 ? 0 : 1))
                return true;
        }
        return false;
    };
    int differences = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            differences += apart(XGetPixel(shown.get(), x, y), frame.pixel(x, y));
    }
    return differences;
}

// The window paints straight into the pixels that it sends, so what the X server shows is exactly what a
// renderer of its own paints, also once resizes have given the window new pixels.
TEST(Window, ShowsExactlyWhatIsDrawnBeforeAndAfterResizes) {
    WindowOnScreen on(WindowSize{320, 480});
    on.game.open(SceneClass::Title);  // Nothing ticks from here on, so the picture stands still.
    const auto painted = [&] {
        Renderer renderer(on.window.view());
        renderer.draw(on.rig.runtime.stage());
        return differencesFrom(on.display, renderer.frame());
    };
    on.settle();
    EXPECT_EQ(painted(), 0);

    // There and back: the surface that comes back may stand where the first one stood.
    for (const int width : {400, 320}) {
        const int height = width * 3 / 2;
        onTheWindow(on.display, {"windowsize", std::to_string(width), std::to_string(height)});
        for (int i = 0; i < 100 && on.window.view().width != width; ++i) on.settle();
        ASSERT_EQ(on.window.view().width, width);
        EXPECT_EQ(painted(), 0) << width << "x" << height;
    }
}

// SDL lays out no pixels of ten bits a colour, so there the picture goes to the window by a texture.
TEST(Window, ShowsTheGameOnADesktopOfTenBitsAColour) {
    WindowOnScreen on(WindowSize{320, 480}, 30);
    on.game.open(SceneClass::Title);
    on.settle();
    Renderer renderer(on.window.view());
    renderer.draw(on.rig.runtime.stage());
    EXPECT_EQ(differencesFrom(on.display, renderer.frame(), 30), 0);
}

// Below half the stage's size its words can no longer be read, so the window asks to be kept larger.
TEST(Window, AsksTheWindowManagerToKeepItLargeEnoughToRead) {
    const WindowOnScreen on(WindowSize{400, 600});
    const XID shown = gameWindow(on.display);
    const Server server(XOpenDisplay(on.display.c_str()), XCloseDisplay);
    ASSERT_TRUE(server && shown != 0);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_NE(XGetWMNormalHints(server.get(), shown, &hints, &supplied), 0);
    ASSERT_NE(hints.flags & PMinSize, 0);
    EXPECT_EQ(hints.min_width, SMALLEST_WINDOW.width);
    EXPECT_EQ(hints.min_height, SMALLEST_WINDOW.height);
}

void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        SDL_PushEvent(&event);
    }
}

// The stage goes on beneath the black beside the picture, where the player sees none of it.
TEST(Window, APressBesideThePictureTouchesNothing) {
    WindowOnScreen on(WindowSize{960, 480});
    on.window.present(on.rig.runtime.stage());
    int presses = 0;
    const auto listening =
        on.rig.runtime.stage().on(PointerType::Press, [&](const PointerEvent&) { ++presses; });

    const Rect shown = on.window.view().toWindow.map(on.window.view().area);
    ASSERT_GT(shown.left(), 10);
    click(static_cast<int>(shown.left()) - 5, 240);
    click(static_cast<int>(shown.right()) + 5, 240);
    on.events.wait(0);
    EXPECT_EQ(presses, 0);
    click(static_cast<int>(shown.center().x), 240);
    on.events.wait(0);
    EXPECT_EQ(presses, 1);
}

/// A game in a window, and the presses and releases that reach its stage.
struct Touched : WindowOnScreen {
    Touched() : WindowOnScreen(WindowSize{320, 480}) { window.present(rig.runtime.stage()); }

    /// Until `condition` holds, or long enough that it never will. What xdotool does reaches SDL through the
    /// X server, in its own time.
    bool until(const std::function<bool()>& condition) {
        return eventually([&] {
            events.wait(5);
            return condition();
        });
    }
    bool inForeground() const { return rig.native.phone.inForeground(); }
    void focusTheRoot() const {
        Process root({"DISPLAY=" + display, "xdotool", "search", "--maxdepth", "0", "--name", ""});
        root.exitCode();
        xdotool(display, {"windowfocus", "--sync", root.output().substr(0, root.output().find('\n'))});
    }

    std::vector<Point> presses;
    int releases = 0;
    const Connection pressing = rig.runtime.stage().on(
        PointerType::Press, [this](const PointerEvent& event) { presses.push_back(event.position); });
    const Connection releasing =
        rig.runtime.stage().on(PointerType::Release, [this](const PointerEvent&) { ++releases; });
};

// A window hidden while the button is held never hears of its release, and SDL then drops the next real press
// as one that it has had already. That click must still count, however the window comes back (and the click
// that gives it the focus back is such a press too), and a drag must be pressed where it first moved.
TEST(Window, AfterTheWindowWasHiddenUnderAHeldButtonTheNextClickOrDragCounts) {
    enum class Back { Focused, FocusedThenLeft, FocusedByTheClick, Unfocused };
    enum class Gesture { Click, Drag, DragOutAtOnce };
    struct Case {
        Back back;
        Gesture gesture;
        const char* name;
    };
    for (const Case& given :
         {Case{Back::Focused, Gesture::Click, "click"}, Case{Back::Focused, Gesture::Drag, "drag"},
          Case{Back::Focused, Gesture::DragOutAtOnce, "drag whose first move leaves"},
          Case{Back::FocusedThenLeft, Gesture::Click, "click after the focus went elsewhere"},
          Case{Back::FocusedByTheClick, Gesture::Click, "click that brings the focus back"},
          Case{Back::Unfocused, Gesture::Click, "click on a window shown without the focus"}}) {
        SCOPED_TRACE(given.name);
        Touched on;
        // The button goes down over the window, which is then put away (a window manager unmaps it as it
        // minimises) before the button comes up.
        onTheWindow(on.display, {"mousemove", "--window", "%1", "120", "180"});
        xdotool(on.display, {"mousedown", "1"});
        ASSERT_TRUE(on.until([&] { return on.presses.size() == 1; }));
        onTheWindow(on.display, {"windowunmap", "--sync", "%1"});
        xdotool(on.display, {"mouseup", "1"});
        ASSERT_TRUE(on.until([&] { return !on.inForeground(); }));
        if (given.back == Back::Unfocused) {
            onTheWindow(on.display, {"windowmap", "--sync", "%1"});
            // Long enough for the window to hear that it shows before the click comes.
            for (int pump = 0; pump < 30; ++pump) on.events.wait(10);
        } else {
            onTheWindow(on.display, {"windowmap", "--sync", "%1", "windowfocus", "--sync", "%1"});
            ASSERT_TRUE(on.until([&] { return on.inForeground(); }));
        }
        if (given.back == Back::FocusedThenLeft || given.back == Back::FocusedByTheClick) {
            on.focusTheRoot();
            ASSERT_TRUE(on.until([&] { return !on.inForeground(); }));
        }

        on.presses.clear();
        on.releases = 0;
        const int startX = given.gesture == Gesture::DragOutAtOnce ? 316 : 40;
        onTheWindow(on.display, {"mousemove", "--window", "%1", std::to_string(startX), "60"});
        // As a window manager gives the focus to the window clicked, before the game reads the click.
        if (given.back == Back::FocusedByTheClick) onTheWindow(on.display, {"windowfocus", "--sync", "%1"});
        if (given.gesture == Gesture::DragOutAtOnce) {
            // Its first move, read after the pointer has left, comes from outside.
            onTheWindow(on.display, {"mousedown", "1", "mousemove", "--window", "%1", "400", "60"});
            for (int pump = 0; pump < 30; ++pump) on.events.wait(10);
            onTheWindow(on.display, {"mousemove", "--window", "%1", "200", "300"});
            ASSERT_TRUE(on.until([&] { return !on.presses.empty(); }));
            xdotool(on.display, {"mouseup", "1"});
        } else if (given.gesture == Gesture::Drag) {
            xdotool(on.display, {"mousedown", "1"});
            // The game reads the button's state as each move arrives, as it would while the player drags.
            onTheWindow(on.display, {"mousemove", "--window", "%1", "45", "65"});
            ASSERT_TRUE(on.until([&] { return !on.presses.empty(); }));
            onTheWindow(on.display, {"mousemove", "--window", "%1", "200", "300"});
            xdotool(on.display, {"mouseup", "1"});
        } else {
            xdotool(on.display, {"click", "1"});
        }
        ASSERT_TRUE(on.until([&] { return on.releases == 1; }));
        ASSERT_EQ(on.presses.size(), 1U);
        const Point window = on.window.view().toWindow.map(on.presses.front());
        EXPECT_LT(window.y, 70) << "the press stands where the drag first moved, not where it ended";
        EXPECT_GT(window.x, startX - 20);
        EXPECT_TRUE(on.until([&] { return on.inForeground(); }));
    }
}

// A drag that leaves the window goes on as a finger held at the screen's edge would, however far out the
// pointer goes, and ends where the button comes up.
TEST(Window, ADragThatLeavesTheWindowWaitsAtItsEdgeUntilLetGo) {
    Touched on;
    std::vector<Point> moves;
    const Connection moving = on.rig.runtime.stage().on(
        PointerType::Move, [&](const PointerEvent& event) { moves.push_back(event.position); });
    const Rect shown = on.window.view().area;
    onTheWindow(on.display, {"mousemove", "--window", "%1", "120", "180"});
    xdotool(on.display, {"mousedown", "1"});
    ASSERT_TRUE(on.until([&] { return on.presses.size() == 1; }));

    onTheWindow(on.display, {"mousemove", "--window", "%1", "900", "200"});
    ASSERT_TRUE(on.until([&] { return !moves.empty() && moves.back().x == shown.right(); }));
    EXPECT_TRUE(shown.contains(moves.back()));
    onTheWindow(on.display, {"mousemove", "--window", "%1", "150", "300"});
    xdotool(on.display, {"mouseup", "1"});
    ASSERT_TRUE(on.until([&] { return on.releases == 1; }));
    const Point window = on.window.view().toWindow.map(moves.back());
    EXPECT_NEAR(window.x, 150, 1);
    EXPECT_NEAR(window.y, 300, 1);

    // Let go out there, it lets go of nothing: what lies beyond the picture is not seen.
    xdotool(on.display, {"mousedown", "1"});
    ASSERT_TRUE(on.until([&] { return on.presses.size() == 2; }));
    onTheWindow(on.display, {"mousemove", "--window", "%1", "340", "300"});
    xdotool(on.display, {"mouseup", "1"});
    ASSERT_TRUE(on.until([&] { return !on.rig.runtime.pointer.isDown(); }));
    EXPECT_EQ(on.releases, 1);
}

// With no window manager to give it back, the focus that went elsewhere comes back only if the window asks.
TEST(Window, AClickOnTheWindowBringsTheGameBackWhereNothingElseGivesItTheFocus) {
    Touched on;
    onTheWindow(on.display, {"windowfocus", "--sync", "%1"});
    ASSERT_TRUE(on.until([&] { return on.inForeground(); }));
    on.focusTheRoot();
    ASSERT_TRUE(on.until([&] { return !on.inForeground(); }));

    onTheWindow(on.display, {"mousemove", "--window", "%1", "120", "180"});
    xdotool(on.display, {"click", "1"});
    EXPECT_TRUE(on.until([&] { return on.inForeground(); }));
}

}  // namespace
}  // namespace fizzwick
