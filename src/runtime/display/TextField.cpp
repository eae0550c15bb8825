/*
 * Holds words and a style, lays them out when the artwork is first asked for, and drops that
 * layout when either changes.
 */
#include "runtime/display/TextField.h"

#include "runtime/draw/Lettering.h"

namespace fizzwick {

void TextField::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    laidOut_.reset();
}

void TextField::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    laidOut_.reset();
}

void TextField::setTextColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(style);
}

std::shared_ptr<const Artwork> TextField::artwork() const {
    // Empty text has no artwork, and so covers no point.
    if (!laidOut_ && !text_.empty()) laidOut_ = std::make_shared<Lettering>(text_, style_);
    return laidOut_;
}

}  // namespace fizzwick
