#pragma once

#include <optional>
#include <utility>

#include "runtime/core/Geometry.h"

union SDL_Event;
struct SDL_MouseMotionEvent;
struct SDL_WindowEvent;

namespace fizzwick {

class Phone;
class Runtime;
class Window;

/// Turns what happens to the window into the runtime's touches and its activate, deactivate and exiting
/// events.
class WindowEvents final {
public:
    WindowEvents(Window& window, Runtime& runtime, Phone& phone)
        : window_(window), runtime_(runtime), phone_(phone) {}

    /// Sleeps until something happens or the time is up, then delivers all that is waiting.
    void wait(std::optional<int> timeoutMs);

private:
    void deliver(const SDL_Event& event);
    void deliver(const SDL_WindowEvent& event);
    void staleMove(const SDL_MouseMotionEvent& motion);
    void press(int x, int y);
    void release(int x, int y);
    Point toShown(int x, int y) const;
    void setState(bool focused, bool minimised);
    void checkButton();

    Window& window_;
    Runtime& runtime_;
    Phone& phone_;
    bool focused_ = true;  ///< Without a window manager the focus may never be reported at all.
    bool minimised_ = false;
    bool staleButton_ = false;  ///< SDL believes the button held that was let go while the window was hidden.
    /// Where a drag that SDL has not seen pressed left the window.
    std::optional<std::pair<int, int>> leftAt_;
};

}  // namespace fizzwick
