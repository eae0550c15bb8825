#include "runtime/core/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fizzwick {

bool isPaint(std::string_view text) {
    const auto hex = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7))
        return std::ranges::all_of(text.substr(1), hex);
    return text == "none" || text == "currentColor" || (text.starts_with("url(#") && text.ends_with(')'));
}

ColorTransform ColorTransform::tint(Color color, double amount) {
    const double kept = 1 - amount;
    return {kept,
            kept,
            kept,
            (color >> 16U & 0xFFU) * amount,
            (color >> 8U & 0xFFU) * amount,
            (color & 0xFFU) * amount};
}

ColorTransform ColorTransform::brightness(double amount) {
    return tint(amount < 0 ? 0x000000 : 0xFFFFFF, std::abs(amount));
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset};
}

}  // namespace fizzwick
