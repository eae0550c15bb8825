#include "runtime/draw/Picture.h"

#include <cmath>
#include <cstring>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipDef.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/BitmapCache.h"
#include "runtime/draw/Box.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/Painter.h"

namespace fizzwick {
namespace {

constexpr double CROP_MARGIN = 2;  // Pixels, so that filtering at the picture's edge sees what lies beyond.

/// The part of some art that a picture shows. It is only ever rasterised, into a bitmap of its bounds, which
/// crops it; a clip would make cairo draw the edges within a little differently.
class Crop final : public Artwork {
public:
    Crop(std::shared_ptr<const Artwork> art, const Rect& part) : art_(std::move(art)), part_(part) {}

    Rect bounds() const override { return part_; }
    void paint(cairo_t* cr) const override { art_->paint(cr); }

private:
    std::shared_ptr<const Artwork> art_;
    Rect part_;
};

// A bitmap is as large as its art, so art that reaches far beyond the picture, such as a backdrop behind a
// stage icon, is cut down to what shows.
DrawList croppedTo(DrawList list, const Rect& frame) {
    for (DrawNode& node : list) {
        node.members =
            croppedTo(std::move(node.members), isPicture(node) ? node.matrix.inverted().map(frame) : frame);
        node.mask = croppedTo(std::move(node.mask), frame);
        const Matrix& m = node.matrix;
        if (!node.art || dynamic_cast<const Box*>(node.art.get()) != nullptr || m.a * m.d - m.b * m.c == 0)
            continue;
        const Rect whole = node.art->bounds();
        const Rect shown = m.inverted().map(frame.inflated(CROP_MARGIN)).intersected(whole);
        if (shown.area() < whole.area() / 2) node.art = std::make_shared<Crop>(node.art, shown);
    }
    return list;
}

class Capture final : public Picture {
public:
    Capture(double width, double height, DrawList content, double scale, std::optional<Color> background)
        : Picture(width, height), content_(std::move(content)), scale_(scale), background_(background) {}

    void paint(cairo_t* cr) const override {
        const SavedState saved(cr);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const Matrix toPixels{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
        const Parts& parts = partsFor(toPixels);
        cairo_identity_matrix(cr);
        clipTo(cr, parts.frame);
        Box(parts.frame, background_).paint(cr);
        Painter(cr, parts.cache, unitFor(toPixels), [&](const Rect& box) {
            return box.intersects(parts.frame);
        }).paint(parts.list);
        parts_.reset();  // What is painted now holds them.
    }

    bool prepareParts(double scaleX, double scaleY, const std::function<bool()>& more) const override {
        const Matrix toPixels = rasterMatrix(bounds(), scaleX, scaleY);
        const Parts& parts = partsFor(toPixels);
        return cacheBitmaps(parts.list, parts.cache, unitFor(toPixels), more);
    }
    void dropParts() const override { parts_.reset(); }

private:
    /// The content as painted at one place and size, with the bitmaps made of it so far.
    struct Parts {
        Matrix toPixels;
        Rect frame;
        DrawList list;
        mutable BitmapCache cache;
    };

    double unitFor(const Matrix& toPixels) const { return std::hypot(toPixels.a, toPixels.b) * scale_; }

    const Parts& partsFor(const Matrix& toPixels) const {
        if (!parts_ || parts_->toPixels != toPixels) {
            const Rect frame = toPixels.map(bounds()).rounded();
            parts_ = std::make_unique<Parts>(
                Parts{toPixels, frame, croppedTo(transformed(content_, toPixels), frame), {}});
        }
        return *parts_;
    }

    DrawList content_;
    double scale_;
    std::optional<Color> background_;
    mutable std::unique_ptr<Parts> parts_;
};

/// A symbol whose frame is known. Measuring its drawings and words is slow, so that waits until it is shown.
class FramedSymbol final : public Picture {
public:
    FramedSymbol(std::string_view symbol, const Rect& frame)
        : Picture(std::trunc(frame.width), std::trunc(frame.height)), symbol_(symbol), frame_(frame) {}

    void paint(cairo_t* cr) const override { captured().paint(cr); }
    bool prepareParts(double scaleX, double scaleY, const std::function<bool()>& more) const override {
        return captured().prepareParts(scaleX, scaleY, more);
    }
    void dropParts() const override {
        if (captured_) captured_->dropParts();
    }

private:
    const Picture& captured() const {
        if (!captured_) captured_ = capture(Clip(symbol_), frame_);
        return *captured_;
    }

    std::string symbol_;
    Rect frame_;
    mutable PicturePtr captured_;
};

class Pixels final : public Picture {
public:
    explicit Pixels(Image image) : Picture(image.width(), image.height()), image_(std::move(image)) {}

    void paint(cairo_t* cr) const override {
        cairo_set_source_surface(cr, image_.surface(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        addRect(cr, bounds());
        cairo_fill(cr);
    }

private:
    Image image_;
};

}  // namespace

PicturePtr Picture::capture(const DisplayObject& source, const Rect& region, double scale,
                            std::optional<Color> background) {
    const Matrix toPicture = Matrix::scaling(scale) * Matrix::translation(-region.x, -region.y);
    return std::make_shared<Capture>(std::trunc(region.width * scale), std::trunc(region.height * scale),
                                     listContent(source, toPicture), scale, background);
}

PicturePtr Picture::fromSymbol(std::string_view symbol) {
    if (runtime().library.find(symbol) == nullptr) return nullptr;
    const Clip clip(symbol);
    const auto& children = clip.definition()->children;
    const bool framed =
        clip.numChildren() > 0 && dynamic_cast<const Box*>(children.front().art.start.get()) != nullptr;
    if (framed) return std::make_shared<FramedSymbol>(symbol, clip.childAt(0).bounds(clip));
    return capture(clip, clip.bounds().roundedOut());
}

PicturePtr Picture::fromPixels(const unsigned char* argb, int width, int height, int stride) {
    Image image(width, height);
    unsigned char* rows = image.data();
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        std::memcpy(rows + y * image.stride(), argb + y * stride, width * sizeof(std::uint32_t));
    }
    cairo_surface_mark_dirty(image.surface());
    return std::make_shared<Pixels>(std::move(image));
}

std::string Picture::toPng() const {
    const Image image(static_cast<int>(width_), static_cast<int>(height_));
    paint(image.context().get());
    return image.toPng();
}

}  // namespace fizzwick
