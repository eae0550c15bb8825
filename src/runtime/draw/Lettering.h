#pragma once

#include <filesystem>
#include <string>

#include "runtime/draw/Artwork.h"
#include "runtime/draw/TextStyle.h"

namespace fizzwick {

/// Makes the fonts in `folder` known to all text, in letterings and drawings alike. A missing folder adds
/// none.
void addFonts(const std::filesystem::path& folder);

/// A text, laid out in a style.
class Lettering final : public Artwork {
public:
    Lettering(std::string text, const TextStyle& style);

    /// The font has a glyph for every character.
    static bool canShow(const std::string& text);

    Rect bounds() const override { return bounds_; }
    void paint(cairo_t* cr) const override;

private:
    double edge() const;

    std::string text_;
    TextStyle style_;  ///< With the size that fits.
    Point corner_;     ///< Where the layout's origin goes.
    Rect bounds_;
};

}  // namespace fizzwick
