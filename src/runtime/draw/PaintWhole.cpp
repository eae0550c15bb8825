#include <optional>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Look.h"
#include "runtime/draw/Painter.h"
#include "runtime/draw/Resample.h"

// Bodies painted whole: their members are painted upright into a picture, which is then resampled once. A
// pop-up's body is mostly still parts under a few moving ones, so the picture of the still ones is kept, and
// a frame copies it and paints only those that move.

namespace fizzwick {
namespace {

// The part of a picture that holds pixels: all but its clear border.
bool holds(const Layers::Layer& layer, const Rect& room) {
    return layer.area().inflated(-1).intersected(room) == room;
}

// With a clear border of a pixel all round, for the resampler.
Layers::Layer blank(const Rect& room, Layers* layers) {
    const Rect framed = room.inflated(1);
    const auto width = static_cast<int>(framed.width);
    const auto height = static_cast<int>(framed.height);
    return {layers != nullptr ? layers->reuse(width, height) : Image(width, height), {framed.x, framed.y}};
}

}  // namespace

// The picture covers the part of the body within the frame, and a little more for the filter to read. It does
// not depend on what part needs painting, so neither do its pixels.
void Painter::paintPicture(const DrawNode& group) {
    const Rect members = boxOf(group.members);
    const Rect room = group.matrix.inverted()
                          .map(group.box.intersected(targetArea()))
                          .inflated(2)
                          .roundedOut()
                          .intersected(members);
    if (room.empty()) return;

    const std::uint64_t content = contentLook(group);
    const Layers::Layer* picture = layers_ != nullptr ? layers_->find(content) : nullptr;
    std::optional<Layers::Layer> made;
    if (picture == nullptr || !holds(*picture, room)) {
        bool standsIn = false;
        made = makePicture(group, room, standsIn);
        picture = layers_ != nullptr && !standsIn && layers_->worthKeeping(content)
                      ? &layers_->keep(content, std::move(*made))
                      : &*made;
    }
    const Image& image = picture->image;
    const int right = image.width() - 2;
    const int bottom = image.height() - 2;
    const Ink inside{1, right, 1, bottom, 2, right + bottom, 1 - bottom, right - 1};
    paintResampled(cr_, image, inside, group.matrix, group.box, group.alpha, picture->corner);
}

// Starts from the kept picture of the members that have not changed since the last frame, if there is one, or
// keeps one for next time. Nothing painted from a stand-in is kept.
Layers::Layer Painter::makePicture(const DrawNode& group, const Rect& room, bool& standsIn) const {
    std::vector<std::uint64_t> looks;
    std::uint64_t running = 1;
    for (const DrawNode& member : group.members) looks.push_back(running = mix(running, nodeLook(member)));

    std::vector<Rect> standIns;
    Layers::Layer picture = blank(room, layers_);
    std::size_t from = 0;
    if (layers_ != nullptr) {
        Layers::Body& body = layers_->body(group.body);
        std::size_t same = 0;
        while (same < looks.size() && same < body.looks.size() && looks[same] == body.looks[same]) ++same;
        // The kept picture covers only where its members are, so that it serves while others grow.
        const auto reach = [&](std::size_t count) {
            return boxOf(std::span(group.members).first(count)).intersected(room).roundedOut();
        };
        if (!body.base || body.held > same || !holds(*body.base, reach(body.held))) {
            body.base.reset();
            if (same > 0 && !reach(same).empty()) {
                Layers::Layer base = blank(reach(same), layers_);
                paintInto(base, reach(same), layers_, 1, standIns,
                          [&](Painter& inner) { inner.paint(std::span(group.members).first(same)); });
                if (standIns.empty()) body.base = std::move(base);
                body.held = same;
            }
        }
        if (body.base) {
            const Context cr = picture.image.context();
            const Layers::Layer& base = *body.base;
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr.get(), base.image.surface(), base.corner.x - picture.corner.x,
                                     base.corner.y - picture.corner.y);
            addRect(cr.get(), {base.corner.x - picture.corner.x, base.corner.y - picture.corner.y,
                               1.0 * base.image.width(), 1.0 * base.image.height()});
            cairo_fill(cr.get());
            from = body.held;
        }
        body.looks = std::move(looks);
    }
    paintInto(picture, room, layers_, 1, standIns,
              [&](Painter& inner) { inner.paint(std::span(group.members).subspan(from)); });
    standsIn = !standIns.empty();
    for (const Rect& box : standIns) pace_->standIns.push_back(group.matrix.map(box).roundedOut());
    return picture;
}

}  // namespace fizzwick
