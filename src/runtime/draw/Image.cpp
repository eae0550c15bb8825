#include "runtime/draw/Image.h"

#include <cairo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fizzwick {
namespace {

// Bitmaps come and go by the megabyte and may live for many frames. Out of their own mapping, what one leaves
// goes back to the system at once; carved out of the heap, it would leave holes that a game which has shown
// many scenes never gives back. Cairo's own passing surfaces stay in the heap, where they are quick to reuse.
// A mapping is filled in at once: page by page, the system would take twice as long.
constexpr std::size_t OWN_MAPPING_FROM = 128U << 10U;  // Bytes.
// From this size a mapping starts on a huge page and asks for huge pages, where the system has them: filling
// in a few of those takes a fraction of the time that thousands of small ones do.
constexpr std::size_t HUGE_PAGE = 2U << 20U;
// Memory made ready ahead is filled in this much at a time, so that no one frame pays for all of it.
constexpr std::size_t READY_STEP = HUGE_PAGE;

struct Mapping {
    void* pixels;
    std::size_t bytes;
};

// Fills in pages of a mapping now, where the system can be asked to; elsewhere they come as they are painted.
void fillIn(void* pixels, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    madvise(pixels, bytes, MADV_POPULATE_WRITE);
#else
    (void)pixels, (void)bytes;
#endif
}

// Not filled in yet.
void* hugeMapping(std::size_t bytes) {
    const std::size_t spread = bytes + HUGE_PAGE;
    void* area = mmap(nullptr, spread, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return nullptr;
    // What lies before the first boundary and after the last page in use goes back.
    auto* const start = static_cast<unsigned char*>(area);
    const std::size_t lead = (HUGE_PAGE - reinterpret_cast<std::uintptr_t>(start) % HUGE_PAGE) % HUGE_PAGE;
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t used = (bytes + page - 1) / page * page;
    if (lead > 0) munmap(start, lead);
    if (spread > lead + used) munmap(start + lead + used, spread - lead - used);
    unsigned char* pixels = start + lead;
    madvise(pixels, bytes, MADV_HUGEPAGE);
    return pixels;
}

void* freshMapping(std::size_t bytes) {
    if (bytes >= HUGE_PAGE) {
        void* pixels = hugeMapping(bytes);
        if (pixels != nullptr) fillIn(pixels, bytes);
        return pixels;
    }
    void* pixels =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return pixels == MAP_FAILED ? nullptr : pixels;
}

// A new mapping costs the system several times what clearing one already in use does, so a few that were let
// go are kept for the next images, as long as they are no more than twice the size wanted.
class Reservoir final {
public:
    void setLimit(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        limit_ = bytes;
        shrinkTo(limit_);
        if (filling_ && filling_->mapping.bytes > limit_) stopFilling();
    }

    std::optional<Mapping> take(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        auto best = kept_.end();
        for (auto at = kept_.begin(); at != kept_.end(); ++at) {
            if (serves(*at, bytes) && (best == kept_.end() || at->bytes < best->bytes)) best = at;
        }
        if (best == kept_.end()) return std::nullopt;
        Mapping mapping = *best;
        kept_.erase(best);
        held_ -= mapping.bytes;
        if (mapping.bytes > bytes) {
            void* moved = mremap(mapping.pixels, mapping.bytes, bytes, 0);  // Shrinking stays in place.
            if (moved == MAP_FAILED) {
                munmap(mapping.pixels, mapping.bytes);
                return std::nullopt;
            }
            mapping.bytes = bytes;
        }
        std::memset(mapping.pixels, 0, bytes);
        return mapping;
    }

    /// Makes ready a step more of a mapping for an image of `bytes`, unless one that is kept serves it or the
    /// limit leaves no room: true once there is no more to do.
    bool ready(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        if (bytes > limit_ ||
            std::ranges::any_of(kept_, [&](const Mapping& mapping) { return serves(mapping, bytes); })) {
            return true;
        }
        if (filling_ && !serves(filling_->mapping, bytes)) stopFilling();
        if (!filling_) {
            const bool huge = bytes >= HUGE_PAGE;  // A smaller one is filled in at once.
            void* pixels = huge ? hugeMapping(bytes) : freshMapping(bytes);
            if (pixels == nullptr) return true;
            filling_ = Filling{{pixels, bytes}, huge ? 0 : bytes};
        }
        const std::size_t step = std::min(READY_STEP, filling_->mapping.bytes - filling_->filled);
        if (step > 0) fillIn(static_cast<unsigned char*>(filling_->mapping.pixels) + filling_->filled, step);
        filling_->filled += step;
        if (filling_->filled < filling_->mapping.bytes) return false;
        kept_.push_back(filling_->mapping);
        held_ += filling_->mapping.bytes;
        filling_.reset();
        shrinkTo(limit_);
        return true;
    }

    std::size_t held() {
        const std::scoped_lock lock(mutex_);
        return held_;
    }

    void give(const Mapping& mapping) {
        const std::scoped_lock lock(mutex_);
        if (mapping.bytes > limit_) {
            munmap(mapping.pixels, mapping.bytes);
            return;
        }
        kept_.push_back(mapping);
        held_ += mapping.bytes;
        shrinkTo(limit_);
    }

private:
    void stopFilling() {
        munmap(filling_->mapping.pixels, filling_->mapping.bytes);
        filling_.reset();
    }

    static bool serves(const Mapping& mapping, std::size_t bytes) {
        return mapping.bytes >= bytes && mapping.bytes <= 2 * bytes;
    }

    // The smallest go first, the oldest of them first: a large mapping is the dearest to make again, and it
    // is what the pictures of a whole frame need.
    void shrinkTo(std::size_t limit) {
        while (held_ > limit) {
            const auto smallest = std::ranges::min_element(kept_, {}, &Mapping::bytes);
            munmap(smallest->pixels, smallest->bytes);
            held_ -= smallest->bytes;
            kept_.erase(smallest);
        }
    }

    /// Memory being made ready, with the bytes of it filled in so far.
    struct Filling {
        Mapping mapping;
        std::size_t filled;
    };

    std::mutex mutex_;           // Images may go on any thread.
    std::vector<Mapping> kept_;  ///< Oldest first.
    std::optional<Filling> filling_;
    std::size_t held_ = 0;
    std::size_t limit_ = 0;
};

Reservoir& reservoir() {
    static Reservoir kept;
    return kept;
}

void* newMapping(std::size_t bytes) {
    if (const std::optional<Mapping> kept = reservoir().take(bytes)) return kept->pixels;
    return freshMapping(bytes);
}

// The bytes of the rows of an image of that size, if it has a mapping of its own; none if cairo keeps it.
std::size_t ownMappingFor(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes =
        static_cast<std::size_t>(std::max(stride, 0)) * static_cast<std::size_t>(height);
    return bytes < OWN_MAPPING_FROM ? 0 : bytes;
}

cairo_surface_t* newSurface(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const std::size_t bytes = ownMappingFor(width, height);
    if (bytes == 0) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);

    void* pixels = newMapping(bytes);
    if (pixels == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
    static const cairo_user_data_key_t KEY{};
    const auto letGo = [](void* data) {
        const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(data));
        reservoir().give(*mapping);
    };
    auto mapping = std::make_unique<Mapping>(Mapping{pixels, bytes});
    if (cairo_surface_set_user_data(surface, &KEY, mapping.get(), letGo) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pixels, bytes);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    [[maybe_unused]] const Mapping* owned = mapping.release();  // The surface lets it go when it goes.
    return surface;
}

}  // namespace

void Image::keepFreed(std::size_t bytes) {
    reservoir().setLimit(bytes);
}

bool Image::keepReady(int width, int height) {
    const std::size_t bytes = ownMappingFor(std::max(width, 1), std::max(height, 1));
    return bytes == 0 || reservoir().ready(bytes);
}

std::size_t Image::keptBytes() {
    return reservoir().held();
}

Image::Image(int width, int height) : Image(newSurface(width, height), width, height) {}

Image::Image(cairo_surface_t* surface, int width, int height) : surface_(surface, cairo_surface_destroy) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
}

Image Image::over(unsigned char* pixels, int width, int height, int stride) {
    return {cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride), width,
            height};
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
