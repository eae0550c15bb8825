#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/TextStyle.h"

namespace fizzwick {

/// Words, anchored at the origin as the style says. Its bounds follow the text. Carriage returns and line
/// feeds both break a line.
class TextField final : public DisplayObject {
public:
    explicit TextField(std::string text = {}, const TextStyle& style = {})
        : text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);

    std::shared_ptr<const Artwork> artwork() const override;

private:
    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const Artwork> laidOut_;
};

}  // namespace fizzwick
