#include "runtime/draw/Image.h"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace fizzwick {
namespace {

// Bitmaps come and go by the megabyte and may live for many frames. Out of their own mapping, what one leaves
// goes back to the system at once; carved out of the heap, it would leave holes that a game which has shown
// many scenes never gives back. Cairo's own passing surfaces stay in the heap, where they are quick to reuse.
// A mapping is filled in at once: page by page, the system would take twice as long.
constexpr std::size_t OWN_MAPPING_FROM = 128U << 10U;  // Bytes.

struct Mapping {
    void* pixels;
    std::size_t bytes;
};

cairo_surface_t* newSurface(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (stride <= 0 || bytes < OWN_MAPPING_FROM)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);

    void* pixels =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
    static const cairo_user_data_key_t KEY{};
    const auto unmap = [](void* data) {
        const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(data));
        munmap(mapping->pixels, mapping->bytes);
    };
    auto mapping = std::make_unique<Mapping>(Mapping{pixels, bytes});
    if (cairo_surface_set_user_data(surface, &KEY, mapping.get(), unmap) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pixels, bytes);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    [[maybe_unused]] const Mapping* owned = mapping.release();  // The surface unmaps it when it goes.
    return surface;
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
