#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/draw/Artwork.h"

using cairo_surface_t =
    struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier): cairo's own name for it.

namespace fizzwick {

using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Pixels in memory: rows of premultiplied 32-bit ARGB, transparent at first.
class Image final {
public:
    Image(int width, int height);
    /// An image of pixels that someone else owns and keeps while it lives, as a window does. Rows are
    /// `stride` bytes apart, a multiple of four. Throws if cairo cannot paint into them.
    static Image over(unsigned char* pixels, int width, int height, int stride);

    /// Up to this many bytes of large images that were let go are kept for new ones, instead of going back
    /// to the system. None at first.
    static void keepFreed(std::size_t bytes);
    /// Makes sure that what is kept holds memory for an image of that size, if the limit allows: the first
    /// such image then costs no more than one made after another was let go. Large memory is made ready a
    /// few megabytes a call: true once it is ready, or there is none to make.
    static bool keepReady(int width, int height);
    /// Held for new images.
    static std::size_t keptBytes();

    int width() const;
    int height() const;
    int stride() const;
    std::size_t bytes() const {
        return static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height());
    }
    unsigned char* data() const;
    /// 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;

    cairo_surface_t* surface() const { return surface_.get(); }
    Context context() const;

    std::string toPng() const;
    /// Throws if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    /// Takes `surface`, made for that size, and throws if it is in error.
    Image(cairo_surface_t* surface, int width, int height);

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

}  // namespace fizzwick
