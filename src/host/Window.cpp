#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fizzwick {
namespace {

/// The rest is for the title bar, and for panels that the desktop does not report.
constexpr double SCREEN_SHARE = 0.9;
constexpr int BYTES_PER_PIXEL = 4;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

WindowSize sizeForScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) fail("cannot measure the screen");
    // Whole steps of 2 by 3 keep the stage's exact shape; a tiny screen still gets a window that can be read.
    const int steps = std::max(static_cast<int>(SCREEN_SHARE * std::min(screen.w / 2, screen.h / 3)),
                               SMALLEST_WINDOW.width / 2);
    return {2 * steps, 3 * steps};
}

SDL_Window* createWindow(WindowSize size) {
    // Centred, but a window asked larger than the screen keeps its top left on it, and so its title bar.
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (SDL_Rect screen{}; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        x = screen.x + std::max(0, (screen.w - size.width) / 2);
        y = screen.y + std::max(0, (screen.h - size.height) / 2);
    }
    SDL_Window* window = SDL_CreateWindow("Fizzwick", x, y, size.width, size.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    return window;
}

void copyPixels(const Image& frame, const SDL_Rect& area, SDL_Surface& screen) {
    const auto* from = frame.data() + area.y * frame.stride() + area.x * BYTES_PER_PIXEL;
    auto* to =
        static_cast<Uint8*>(screen.pixels) + area.y * screen.pitch + area.x * screen.format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, from, frame.stride(), screen.format->format,
                      to, screen.pitch);
}

/// Whether the window's pixels lie as the renderer lays out its own, so that it can paint straight into them.
bool paintsInPlace(const SDL_Surface& screen) {
    return screen.format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(&screen) &&
           screen.pitch % BYTES_PER_PIXEL == 0;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24U;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t straight = alpha << 24U;
    for (const unsigned shift : {0U, 8U, 16U}) {
        const std::uint32_t channel = (pixel >> shift) & 0xFFU;
        straight |= std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

Image pixelsOf(SDL_Surface& screen) {
    return Image::over(static_cast<unsigned char*>(screen.pixels), screen.w, screen.h, screen.pitch);
}

/// The window's own pixels where the renderer can paint in place, or else a frame of its own to copy from.
Image frameFor(SDL_Surface& screen) {
    return paintsInPlace(screen) ? pixelsOf(screen) : Image(screen.w, screen.h);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Fizzwick");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The first finger acts as the mouse, so both take one path into the game.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window back counts, as a finger's touch would on a phone; SDL drops it
    // otherwise.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to choose, SDL would end on a driver that shows nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("no display (" + std::string(SDL_GetError()) +
                                 "): start the game from a desktop, or check DISPLAY or WAYLAND_DISPLAY");
    }
    // X11 takes plain pixels, and loading OpenGL would only cost time and memory; but SDL lays out no pixels
    // of ten bits a colour, and on such a desktop only a texture carries the picture. Wayland has no other
    // way.
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_DisplayMode desktop{};
        const bool plain =
            SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.format != SDL_PIXELFORMAT_UNKNOWN;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, plain ? "0" : "1");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // The sound may still be open.
}

Window::Window(std::optional<WindowSize> size, const Settings& settings)
    : window_(createWindow(size ? *size : sizeForScreen()), SDL_DestroyWindow),
      share_(ScreenShare::of(surface().w, surface().h, settings)),
      renderer_(share_.view, frameFor(surface())),
      bound_(&surface()),
      boundPixels_(surface().pixels),
      direct_(paintsInPlace(surface())) {
    renderer_.setRasterBudget(Renderer::GAME_RASTER_BUDGET_MS);
}

void Window::takeFocus() {
    SDL_SetWindowInputFocus(window_.get());
}

void Window::hide() {
    SDL_HideWindow(window_.get());
}

SDL_Surface& Window::surface() const {
    SDL_Surface* pixels = SDL_GetWindowSurface(window_.get());
    if (pixels == nullptr) fail("cannot draw in the window");
    return *pixels;
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return view().toStage({(x + 0.5) * view().width / width, (y + 0.5) * view().height / height});
}

// After a resize SDL makes the window a new surface. After a resize and back, that may even stand where the
// old one stood, with its pixels somewhere new or where they were; in the last case the pixels painted in
// place are painted again whenever the size has changed.
void Window::present(const DisplayObject& root) {
    SDL_Surface& screen = surface();
    if (&screen != bound_ || screen.pixels != boundPixels_ || screen.w != view().width ||
        screen.h != view().height) {
        bind(screen);
        exposed_ = true;
    } else if (resized_ && direct_) {
        renderer_.invalidate();
    }
    resized_ = false;

    std::vector<Rect> changed = renderer_.draw(root).changed();
    if (std::exchange(exposed_, false)) changed = {{0, 0, 1.0 * screen.w, 1.0 * screen.h}};
    if (changed.empty()) return;

    std::vector<SDL_Rect> areas;
    for (const Rect& rect : changed) {
        areas.push_back({static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                         static_cast<int>(rect.height)});
        if (!direct_) copyPixels(renderer_.frame(), areas.back(), screen);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
}

void Window::bind(SDL_Surface& screen) {
    direct_ = paintsInPlace(screen);
    bound_ = &screen;
    boundPixels_ = screen.pixels;
    // A frame of the renderer's own is made anew too, in case the last one was the window's.
    renderer_.setView(View::fit(view().area, screen.w, screen.h), frameFor(screen));
}

// The icon's pixels are premultiplied by their alpha, and the window system takes them straight.
void Window::setIcon(const Image& icon) {
    std::vector<std::uint32_t> straight;
    straight.reserve(static_cast<std::size_t>(icon.width()) * static_cast<std::size_t>(icon.height()));
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) straight.push_back(unpremultiplied(icon.pixel(x, y)));
    }
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon.width(), icon.height(), 8 * BYTES_PER_PIXEL,
                                           BYTES_PER_PIXEL * icon.width(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), pixels);
    SDL_FreeSurface(pixels);
}

std::string faultLines(const std::string& message, std::size_t width) {
    std::string lines;
    std::istringstream paragraphs(message);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!lines.empty()) lines += '\n';
        std::size_t column = 0;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            for (bool first = true; !word.empty(); first = false) {
                std::size_t piece = word.size();
                if (piece > width) {
                    const auto slash = word.rfind('/', width - 1);
                    piece = slash != std::string::npos && slash > 0 ? slash + 1 : width;
                    while (piece > 1 && (static_cast<unsigned char>(word[piece]) & 0xC0U) == 0x80U) --piece;
                }
                if (column > 0 && (!first || column + 1 + piece > width)) {
                    lines += '\n';
                    column = 0;
                } else if (column > 0) {
                    lines += ' ';
                    ++column;
                }
                lines.append(word, 0, piece);
                column += piece;
                word.erase(0, piece);
            }
        }
    }
    return lines;
}

void showFault(const std::string& message) {
    // Where the window library draws the box itself, it takes the game's cream and ink, and its go button.
    SDL_MessageBoxColorScheme colours{};
    colours.colors[SDL_MESSAGEBOX_COLOR_BACKGROUND] = {0xFF, 0xF6, 0xE0};
    colours.colors[SDL_MESSAGEBOX_COLOR_TEXT] = {0x3B, 0x24, 0x40};
    colours.colors[SDL_MESSAGEBOX_COLOR_BUTTON_BORDER] = {0x3B, 0x24, 0x40};
    colours.colors[SDL_MESSAGEBOX_COLOR_BUTTON_BACKGROUND] = {0x17, 0xB3, 0xA6};
    colours.colors[SDL_MESSAGEBOX_COLOR_BUTTON_SELECTED] = {0x0E, 0x85, 0x7F};
    const SDL_MessageBoxButtonData ok{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const std::string text = faultLines(message);
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, "Fizzwick", text.c_str(), 1, &ok, &colours};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace fizzwick
