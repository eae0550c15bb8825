/*
 * Decides whether a paint is written in a form the drawing library reads, and builds the linear
 * changes that recolour a drawing. `isPaint` works on text alone and yields no colour.
 * `brightness` is a tint toward black or white, and `operator*` folds two transforms into one, so
 * that a chain costs a single multiplication and addition per channel.
 */
#include "runtime/core/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "runtime/core/Words.h"

namespace fizzwick {

namespace {

// The colours that have names, which the drawing library reads in any case, as drawing programs write some.
bool isColorName(std::string_view text) {
    constexpr std::string_view NAMES =
        " aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet"
        " brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan"
        " darkblue darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta"
        " darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen darkslateblue"
        " darkslategray darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray dimgrey"
        " dodgerblue firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray"
        " green greenyellow grey honeydew hotpink indianred indigo ivory khaki lavender lavenderblush"
        " lawngreen lemonchiffon lightblue lightcoral lightcyan lightgoldenrodyellow lightgray lightgreen"
        " lightgrey lightpink lightsalmon lightseagreen lightskyblue lightslategray lightslategrey"
        " lightsteelblue lightyellow lime limegreen linen magenta maroon mediumaquamarine mediumblue"
        " mediumorchid mediumpurple mediumseagreen mediumslateblue mediumspringgreen mediumturquoise"
        " mediumvioletred midnightblue mintcream mistyrose moccasin navajowhite navy oldlace olive"
        " olivedrab orange orangered orchid palegoldenrod palegreen paleturquoise palevioletred"
        " papayawhip peachpuff peru pink plum powderblue purple rebeccapurple red rosybrown royalblue"
        " saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue slategray"
        " slategrey snow springgreen steelblue tan teal thistle tomato transparent turquoise violet wheat"
        " white whitesmoke yellow yellowgreen"
        " ";
    // The list is in small letters, so "DarkRed" is lowered before it is looked up.
    return listed(NAMES, lowered(text));
}

}  // namespace

bool isPaint(std::string_view text) {
    // `isxdigit` is undefined for a negative `char`, hence the cast.
    const auto hex = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    // The sizes count the #. Any other length falls through and matches nothing below.
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7))
        return std::ranges::all_of(text.substr(1), hex);
    return text == "none" || text == "currentColor" || (text.starts_with("url(#") && text.ends_with(')')) ||
           isColorName(text);
}

ColorTransform ColorTransform::tint(Color color, double amount) {
    const double kept = 1 - amount;
    // With 0xFF8000 and 0.25 the multipliers are 0.75 and the offsets 63.75, 32 and 0, so a red of
    // 100 becomes 138.75.
    return {kept,
            kept,
            kept,
            (color >> 16U & 0xFFU) * amount,
            (color >> 8U & 0xFFU) * amount,
            (color & 0xFFU) * amount};
}

ColorTransform ColorTransform::brightness(double amount) {
    // The sign picks the target and the size the strength; 0 gives multipliers of 1 and offsets of
    // 0.
    return tint(amount < 0 ? 0x000000 : 0xFFFFFF, std::abs(amount));
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    // From outer(inner(c)): the outer multiplier scales the inner offset too, so order matters.
    // Darkening by half after lightening by half gives 0.25c + 63.75, the other way round 0.25c +
    // 127.5.
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset};
}

}  // namespace fizzwick
