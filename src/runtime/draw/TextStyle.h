#pragma once

#include <optional>

#include "runtime/core/Color.h"

namespace fizzwick {

/// The faces that text is set in, as lists of font families, the game's own cut first: a character that the
/// cut lacks comes from the face it was cut from.
inline constexpr const char* CHINESE_FACE = "Fizzwick Sans SC, Noto Sans CJK SC";
inline constexpr const char* JAPANESE_FACE = "Fizzwick Sans JP, Noto Sans CJK JP";

struct TextStyle {
    enum class Align { Left, Center, Right };

    double size = 28;
    Color color = 0x3B2440;
    std::optional<Color> outline;
    double edge = 0;  ///< The outline's width; 0 picks one to suit the size.
    Align align = Align::Center;
    bool fromTop = false;  ///< The anchor is the top of the text instead of its middle.
    double width = 0;      ///< Lines wrap here; 0 for never.
    double height = 0;
    bool fit = false;  ///< Shrinks to stay within width and height; on one line if there is no height.
    bool japanese = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace fizzwick
