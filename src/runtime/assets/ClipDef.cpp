/*
 * Works out how a timeline's children look on a given frame and finds frames by label or number.
 * Placement and colour are computed afresh from the tracks, with no state kept between calls, so
 * frames may be asked for in any order. Sway runs on a tick of its own.
 */
#include "runtime/assets/ClipDef.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace fizzwick {

Placement Motion::placementAt(int frame, int age) const {
    constexpr std::array POP{0.4, 0.95, 1.2, 1.08};
    // The first four frames of a popping child run through the table, so size 2 starts at 0.8 and
    // settles at 2 from age 4.
    const double size = scale.at(frame) * (pop && age < std::ssize(POP) ? POP.at(age) : 1);
    Placement placement{x.at(frame), y.at(frame), rotation.at(frame),
                        size * scaleX.at(frame) * (flip.reachedAt(frame) ? -1 : 1), size * scaleY.at(frame)};
    for (const auto& [travel, height] : arcs) {
        if (frame <= travel.from || frame >= travel.to) continue;
        const double t = static_cast<double>(frame - travel.from) / (travel.to - travel.from);
        // A parabola: with travel 1 to 11 and height 20, frame 6 lifts by 20 and frame 3 by 12.8.
        placement.y -= height * 4 * t * (1 - t);
    }
    // Two unrelated frequencies look like chance without drawing on the game's random source.
    if (const double reach = shake.at(frame); reach != 0) {
        placement.x += reach * std::sin(frame * 2.6);
        placement.y += reach * 0.5 * std::cos(frame * 1.9);
    }
    return placement;
}

bool Motion::isChangingSize(int frame, int age) const {
    const auto sizeAt = [&](int offset) {
        const Placement placement = placementAt(frame + offset, std::max(age + offset, 0));
        return Point{placement.scaleX, placement.scaleY};
    };
    // At age 0 there is no frame before to compare with.
    return sizeAt(0) != sizeAt(1) && (age == 0 || sizeAt(0) != sizeAt(-1));
}

ColorTransform Motion::colorAt(int frame) const {
    return ColorTransform::brightness(bright.at(frame)) * ColorTransform::tint(tint, tinted.at(frame));
}

Swing Sway::at(int tick) const {
    const double wave = std::sin((tick + phase) / period * 2 * std::numbers::pi);
    const double spin = spinPeriod != 0 ? std::fmod(tick / spinPeriod, 1) * 360 : 0;
    return {reach.x * wave, reach.y * wave, reach.rotation * wave + spin, reach.scale * wave,
            reach.alpha * wave};
}

const ChildDef::Span* ChildDef::spanAt(int frame) const {
    for (const Span& span : spans) {
        if (frame >= span.first && frame <= span.last) return &span;
    }
    return nullptr;
}

int ClipDef::frameNamed(std::string_view numberOrLabel) const {
    for (const Label& label : labels) {
        if (label.name == numberOrLabel) return label.frame;
    }
    // Stays 0 if the text does not begin with a number, which then counts as not found.
    int frame = 0;
    std::from_chars(numberOrLabel.data(), numberOrLabel.data() + numberOrLabel.size(), frame);
    return frame >= 1 && frame <= frames ? frame : 0;
}

}  // namespace fizzwick
