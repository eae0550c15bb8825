#include "runtime/draw/Image.h"

#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fizzwick {
namespace {

// Bitmaps come and go by the megabyte. The allocator maps large blocks of their own and unmaps them when
// freed, but out of the box it raises that threshold to the size of each such block freed, after which
// bitmaps are carved out of the heap and what they leave is kept from the system, a little more with each
// scene. A fixed threshold keeps every large bitmap in a mapping of its own.
constexpr int OWN_MAPPING_FROM = 128 << 10;  // Bytes.

cairo_surface_t* newSurface(int width, int height) {
    [[maybe_unused]] static const bool fixed = mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM) == 1;
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
}

}  // namespace

Image::Image(int width, int height) : surface_(newSurface(width, height), cairo_surface_destroy) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
}

int Image::width() const {
    return cairo_image_surface_get_width(surface());
}
int Image::height() const {
    return cairo_image_surface_get_height(surface());
}
int Image::stride() const {
    return cairo_image_surface_get_stride(surface());
}

unsigned char* Image::data() const {
    cairo_surface_flush(surface());
    return cairo_image_surface_get_data(surface());
}

std::uint32_t Image::pixel(int x, int y) const {
    std::uint32_t argb = 0;
    std::memcpy(&argb, data() + static_cast<std::ptrdiff_t>(y) * stride() + x * sizeof argb, sizeof argb);
    return argb;
}

Context Image::context() const {
    return {cairo_create(surface()), cairo_destroy};
}

std::string Image::toPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(target)->append(bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &png);
    return png;
}

void Image::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace fizzwick
