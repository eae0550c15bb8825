#pragma once

#include <cstdint>
#include <string_view>

namespace fizzwick {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Whether a drawing's paint reads as meant: #RGB, #RRGGBB, a colour's name, none, currentColor or
/// url(#name). The drawing library paints what it cannot read black, or not at all.
bool isPaint(std::string_view text);

/// Each channel becomes channel * multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Blends toward `color`: 0 changes nothing, 1 leaves only the colour.
    static ColorTransform tint(Color color, double amount);
    /// From -1 (black) through 0 (as drawn) to 1 (white).
    static ColorTransform brightness(double amount);

    /// `inner` applies first.
    ColorTransform operator*(const ColorTransform& inner) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace fizzwick
