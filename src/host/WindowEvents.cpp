#include "host/WindowEvents.h"

#include <SDL.h>

#include "host/Window.h"
#include "native/Phone.h"
#include "runtime/Runtime.h"

namespace fizzwick {

void WindowEvents::wait(std::optional<int> timeoutMs) {
    SDL_Event event;
    int pending = SDL_WaitEventTimeout(&event, timeoutMs.value_or(-1));
    for (; pending != 0 && !runtime_.exitCode(); pending = SDL_PollEvent(&event)) deliver(event);
}

void WindowEvents::deliver(const SDL_Event& event) {
    Pointer& pointer = runtime_.pointer;
    switch (event.type) {
        case SDL_MOUSEMOTION: pointer.move(window_.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The black beside the picture of a window of another shape shows nothing, and so a press
                // there touches nothing, though the stage goes on beneath it.
                const Point at = window_.toStage(event.button.x, event.button.y);
                if (window_.view().area.contains(at)) pointer.press(at);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.release(window_.toStage(event.button.x, event.button.y));
            break;
        case SDL_WINDOWEVENT: deliver(event.window); break;
        case SDL_QUIT: runtime_.exit(); break;
        default: break;
    }
}

void WindowEvents::deliver(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: window_.expose(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.resized(); break;
        case SDL_WINDOWEVENT_LEAVE:
            // A drag goes on outside the window, and its release still arrives.
            if (!runtime_.pointer.isDown()) runtime_.pointer.leave();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setState(true, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setState(false, minimised_); break;
        case SDL_WINDOWEVENT_MINIMIZED: setState(focused_, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setState(focused_, false); break;
        default: break;
    }
}

void WindowEvents::setState(bool focused, bool minimised) {
    focused_ = focused;
    minimised_ = minimised;
    const bool foreground = focused && !minimised;
    if (!foreground) runtime_.pointer.cancel();
    phone_.setForeground(foreground);
}

}  // namespace fizzwick
