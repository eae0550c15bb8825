#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/Options.h"
#include "native/BannerStrip.h"
#include "runtime/draw/Renderer.h"

struct SDL_Surface;
struct SDL_Window;

namespace fizzwick {

/// The game's window. The part of the stage that it shows is settled by its first shape, since the game lays
/// itself out only once; after a resize that part is fitted in again.
class Window final {
public:
    /// Without a size it fits the screen. Throws if there is no display.
    Window(std::optional<WindowSize> size, const Settings& settings);

    const View& view() const { return renderer_.view(); }
    /// The screen as the game is told it, without the banner.
    DeviceFacts facts(Platform platform) const {
        return DeviceFacts::of(platform, share_.view.width, share_.gameHeight);
    }
    /// From the coordinates of mouse events, which on a HiDPI screen are coarser than pixels.
    Point toStage(int x, int y) const;

    /// Repaints what has changed and sends only that to the screen.
    void present(const DisplayObject& root);
    /// The screen has lost what was sent, so the next `present` sends everything.
    void expose() { exposed_ = true; }
    /// The window has a new size, and SDL will give it new pixels.
    void resized() { resized_ = exposed_ = true; }
    void setIcon(const Image& icon);
    /// Asks for the keyboard focus, which a click gives only where a window manager is there to give it.
    void takeFocus();
    /// Takes the window off the screen at once, ahead of whatever closing down has still to wait for.
    void hide();

private:
    /// SDL's video subsystem, on a display that someone can see.
    struct Video final {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    SDL_Surface& surface() const;
    /// Paints from now on into this surface of the window, or for it.
    void bind(SDL_Surface& screen);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    ScreenShare share_;
    Renderer renderer_;
    const SDL_Surface* bound_;
    const void* boundPixels_;
    /// The renderer paints into the window's own pixels, which spares a frame buffer and a copy.
    bool direct_;
    bool exposed_ = true;
    bool resized_ = false;
};

/// Says why the game stopped in a box of its own, for a player who started it from a menu and sees no
/// terminal, and waits until it is closed. Without a display, or a way to draw the box, it does nothing.
void showFault(const std::string& message);
/// The message as `showFault` shows it: the box keeps each line whole, however wide, so the words are broken
/// into lines of at most `width` bytes, and a path longer than that after a slash.
std::string faultLines(const std::string& message, std::size_t width = 72);

}  // namespace fizzwick
