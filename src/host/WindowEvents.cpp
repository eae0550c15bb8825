#include "host/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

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
        case SDL_MOUSEMOTION:
            if (staleButton_ && !pointer.isDown()) staleMove(event.motion);
            pointer.move(pointer.isDown() ? toShown(event.motion.x, event.motion.y)
                                          : window_.toStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                staleButton_ = false;
                leftAt_.reset();
                press(event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Of a first click after a stale button that did not move, only the release arrives; it stands
            // for the whole click.
            leftAt_.reset();
            if (std::exchange(staleButton_, false) && !pointer.isDown())
                press(event.button.x, event.button.y);
            release(event.button.x, event.button.y);
            break;
        case SDL_WINDOWEVENT: deliver(event.window); break;
        case SDL_QUIT: runtime_.exit(); break;
        default: break;
    }
}

void WindowEvents::deliver(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: window_.expose(); break;
        case SDL_WINDOWEVENT_SHOWN: checkButton(); break;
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

// After a stale button SDL drops the next press, but the button is seen held as the drag moves. A move read
// once the pointer has gone on to another window may be the first of such a drag, begun just inside the edge,
// or of a press on that other window: it is kept, and a drag that comes back in begins where it left.
void WindowEvents::staleMove(const SDL_MouseMotionEvent& motion) {
    if ((SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
        leftAt_.reset();
    } else if (SDL_GetMouseFocus() != SDL_GetWindowFromID(motion.windowID)) {
        if (!leftAt_) leftAt_ = {motion.x, motion.y};
    } else {
        staleButton_ = false;
        const auto [x, y] = leftAt_.value_or(std::pair{motion.x, motion.y});
        leftAt_.reset();
        press(x, y);
    }
}

// The black beside the picture of a window of another shape shows nothing, and so a press there touches
// nothing, though the stage goes on beneath it.
void WindowEvents::press(int x, int y) {
    // Where the focus went back to the root unreported, the game would wait for good.
    if (!focused_ && !minimised_) window_.takeFocus();
    const Point at = window_.toStage(x, y);
    if (window_.view().area.contains(at)) runtime_.pointer.press(at);
}

// A button let go beyond the picture lets go of nothing there, since nothing there is seen: a drag goes back,
// a tap is not made.
void WindowEvents::release(int x, int y) {
    const Point at = window_.toStage(x, y);
    Pointer& pointer = runtime_.pointer;
    if (pointer.isDown() && !window_.view().area.contains(at)) {
        pointer.cancel();
    } else {
        pointer.release(at);
    }
}

// A press that leaves the picture goes on as a finger held at the screen's edge would, whatever of the scene
// lies unseen beyond it: so a drag does not end at some distance out that nothing shows.
Point WindowEvents::toShown(int x, int y) const {
    const Point at = window_.toStage(x, y);
    const Rect& shown = window_.view().area;
    return {std::clamp(at.x, shown.x, shown.right()), std::clamp(at.y, shown.y, shown.bottom())};
}

void WindowEvents::setState(bool focused, bool minimised) {
    const bool wasForeground = focused_ && !minimised_;
    focused_ = focused;
    minimised_ = minimised;
    const bool foreground = focused && !minimised;
    if (!foreground) runtime_.pointer.cancel();
    if (foreground && !wasForeground) checkButton();
    phone_.setForeground(foreground);
}

// A window hidden under a held button never hears of its release, and SDL then drops the next press as one
// that it has had already. That stays so until SDL delivers a press or a release: what SDL believes when this
// is asked may already take in a click still waiting to be delivered, as when that click brings the window
// back.
void WindowEvents::checkButton() {
    const bool heldForSdl = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    const bool held = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    if (heldForSdl && !held) staleButton_ = true;
}

}  // namespace fizzwick
