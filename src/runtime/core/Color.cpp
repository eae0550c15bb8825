#include "runtime/core/Color.h"

#include <cmath>

namespace fizzwick {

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
