/*
 * Draws vector art by wrapping its markup in an SVG document that librsvg renders through cairo,
 * and tells how large the art is and whether a point lies on its ink. All rendering goes through
 * `render`, which needs a box: the one given, or one measured on first use and then kept. `paint`
 * clips to that box widened by the halo. Hit tests look the point up in a reduced map of the
 * painted result, which is also made on first need and kept.
 */
#include "runtime/draw/Drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Halo.h"
#include "runtime/draw/Image.h"
#include "runtime/draw/TextStyle.h"

namespace fizzwick {
namespace {

// The view box used while the real box is still unknown: 4000 units each way from the origin.
constexpr Rect ANYWHERE{-4000, -4000, 8000, 8000};
constexpr double COVERAGE_SIDE = 400;
constexpr unsigned FAINTEST_INK = 24;

constexpr double DRAWING_PROGRAMS_DPI = 96;

// A layer for group opacity would count as ink all over.
std::string withoutOpacity(std::string markup) {
    // The leading space spares `fill-opacity=` and `stroke-opacity=`. Overwriting one letter keeps
    // the length, so the search can go on from the same place.
    for (auto at = markup.find(" opacity="); at != std::string::npos; at = markup.find(" opacity=", at))
        markup[++at] = '_';
    return markup;
}

}  // namespace

Drawing::Drawing(std::string markup, std::optional<Rect> box, double halo, SourcePlace place)
    : markup_(std::move(markup)), halo_(halo), place_(std::move(place)), box_(box) {}

Rect Drawing::bounds() const {
    return inkBox().inflated(halo_);
}

Rect Drawing::inkBox() const {
    if (!box_) {
        // On a fresh context user units are device units, so the extents read back below are
        // already in the drawing's own coordinates.
        const Context cr = [] {
            cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
            Context made(cairo_create(recording), cairo_destroy);
            cairo_surface_destroy(recording);
            return made;
        }();
        render(cr.get(), withoutOpacity(markup_), ANYWHERE);
        Rect ink;
        cairo_recording_surface_ink_extents(cairo_get_target(cr.get()), &ink.x, &ink.y, &ink.width,
                                            &ink.height);
        box_ = ink;
    }
    return *box_;
}

void Drawing::render(cairo_t* cr, const std::string& markup, const Rect& box) const {
    std::ostringstream document;
    // Type sized against the type round it starts from 16 px, as in a drawing program, not the library's 12.
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" font-family=")" << CHINESE_FACE
             << R"(" font-weight="bold" font-size="16" viewBox=")" << box.x << ' ' << box.y << ' '
             << box.width << ' ' << box.height << R"(">)" << markup << "</svg>";
    const std::string text = std::move(document).str();

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    // Points, inches and named type sizes measured as a drawing program measures them, at 96 to the inch; the
    // library's own default, 90, would draw 12pt type at 15 px instead of 16.
    if (handle) rsvg_handle_set_dpi(handle.get(), DRAWING_PROGRAMS_DPI);
    const SavedState saved(cr);
    // The viewport starts at the origin because layers for opacity do.
    cairo_translate(cr, box.x, box.y);
    // As large as the view box, so a unit of markup stays a user unit. With box.x at 30, markup at
    // 35 lands at 5 in the viewport, and the translation brings it back to 35.
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    if (handle && rsvg_handle_render_document(handle.get(), cr, &viewport, &error) != FALSE) return;
    // The message is copied before the error that owns it is freed.
    const std::string cause = error != nullptr ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw SourceError(place_, cause);
}

void Drawing::paint(cairo_t* cr) const {
    const Rect box = inkBox();
    if (box.empty()) return;
    const SavedState saved(cr);
    // `paintWithHalo` sizes its working image by this clip, so the clip must come first and take
    // in the halo.
    clipTo(cr, bounds());
    if (halo_ <= 0) return render(cr, markup_, box);
    paintWithHalo(cr, halo_, [&](cairo_t* target) { render(target, markup_, box); });
}

Drawing::Coverage Drawing::traceCoverage() const {
    const Rect box = bounds();
    // Reduces but does not enlarge: bounds of 1000 by 500 give a scale of 0.4 and a map of 400 by
    // 200.
    const double scale = std::min(1.0, COVERAGE_SIDE / std::max(box.width, box.height));
    const Image image(static_cast<int>(std::ceil(box.width * scale)),
                      static_cast<int>(std::ceil(box.height * scale)));
    const Context cr = image.context();
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -box.x, -box.y);
    paint(cr.get());

    Coverage coverage{scale, image.width(), image.height(), {}};
    coverage.inked.reserve(static_cast<std::size_t>(coverage.width) *
                           static_cast<std::size_t>(coverage.height));
    const unsigned char* pixels = image.data();
    for (int y = 0; y < coverage.height; ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * image.stride();
        for (int x = 0; x < coverage.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            // Alpha is the top byte of the pixel. The halo counts as ink too, since `paint` has
            // laid it down.
            coverage.inked.push_back(pixel >> 24U >= FAINTEST_INK);
        }
    }
    return coverage;
}

bool Drawing::covers(Point point) const {
    const Rect box = bounds();
    if (!box.contains(point)) return false;
    if (!coverage_) coverage_ = traceCoverage();
    // The clamp keeps the far edge in the map: 1000 units in at a scale of 0.4 would give column
    // 400, and the last is 399.
    const int x = std::min(static_cast<int>((point.x - box.x) * coverage_->scale), coverage_->width - 1);
    const int y = std::min(static_cast<int>((point.y - box.y) * coverage_->scale), coverage_->height - 1);
    return coverage_->inked[y * coverage_->width + x];
}

}  // namespace fizzwick
