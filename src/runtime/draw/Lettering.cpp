#include "runtime/draw/Lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/draw/Cairo.h"

namespace fizzwick {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(gpointer)>;

constexpr double SMALLEST_SIZE = 8;
constexpr float LINE_SPACING = 0.92F;

// Unhinted metrics make a text measure the same at every window size.
PangoContext* sharedContext() {
    static const Owned<PangoContext> context = [] {
        Owned<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                 g_object_unref);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(made.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        return made;
    }();
    return context.get();
}

Owned<PangoLayout> layOut(const std::string& text, const TextStyle& style) {
    Owned<PangoLayout> layout(pango_layout_new(sharedContext()), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(
        (std::string(style.japanese ? JAPANESE_FACE : CHINESE_FACE) + " Bold").c_str());
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    if (style.width > 0 && (!style.fit || style.height > 0)) {
        pango_layout_set_width(layout.get(), pango_units_from_double(style.width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_line_spacing(layout.get(), LINE_SPACING);
    static_assert(static_cast<int>(TextStyle::Align::Right) == PANGO_ALIGN_RIGHT);
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(style.align));
    const Owned<gchar> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return layout;
}

struct Extents {
    Rect ink;
    Rect logical;
    int lines = 1;
};

Extents measure(const std::string& text, const TextStyle& style) {
    PangoRectangle ink;
    PangoRectangle logical;
    const auto layout = layOut(text, style);
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const auto toRect = [](const PangoRectangle& r) {
        return Rect{pango_units_to_double(r.x), pango_units_to_double(r.y), pango_units_to_double(r.width),
                    pango_units_to_double(r.height)};
    };
    return {toRect(ink), toRect(logical), pango_layout_get_line_count(layout.get())};
}

bool endsInWidePunctuation(std::string_view text) {
    return text.ends_with("！") || text.ends_with("？");
}

// A full-width ！ or ？ stands in the left half of its box, and the blank right half would pull centred words
// off centre by a quarter of their size, and words set to the right off their edge by half of it: a line that
// ends in one is placed by where its ink ends. Lines are placed together, so words of more than one line
// would all move by what only their last needs.
double placedWidth(const std::string& text, const Extents& extents) {
    const Rect& logical = extents.logical;
    const Rect& ink = extents.ink;
    if (extents.lines > 1 || !endsInWidePunctuation(text) || ink.width <= 0) return logical.width;
    return std::min(logical.width, ink.x + ink.width - logical.x);
}

// One or two characters that wrapping leaves on the last line of a paragraph read as a slip. The line before
// gives them company, broken where a line may break, which moves nothing else.
std::string keepCompany(const std::string& text, const TextStyle& style) {
    constexpr long ALONE = 2;
    if (style.width <= 0) return text;
    const auto layout = layOut(text, style);
    const char* laid = pango_layout_get_text(layout.get());
    int attributeCount = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout.get(), &attributeCount);
    std::vector<const PangoLayoutLine*> lines;
    for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line != nullptr;
         line = line->next)
        lines.push_back(static_cast<const PangoLayoutLine*>(line->data));
    const auto offsetOf = [&](const PangoLayoutLine* line) {
        return g_utf8_pointer_to_offset(laid, laid + line->start_index);
    };
    std::string kept = laid;
    // From the end, so that what is put in moves no place still to be used.
    for (std::size_t i = lines.size(); i-- > 1;) {
        const PangoLayoutLine* line = lines[i];
        const bool endsParagraph = i + 1 == lines.size() || lines[i + 1]->is_paragraph_start != 0;
        if (line->is_paragraph_start != 0 || !endsParagraph) continue;
        const long alone = g_utf8_strlen(laid + line->start_index, line->length);
        if (alone == 0 || alone > ALONE) continue;
        for (long at = offsetOf(line) - (ALONE + 1 - alone); at > offsetOf(lines[i - 1]); --at) {
            if (at >= attributeCount || breaks[at].is_line_break == 0) continue;
            kept.insert(static_cast<std::size_t>(g_utf8_offset_to_pointer(laid, at) - laid), "\u2028");
            break;
        }
    }
    return kept;
}

bool overflows(const Rect& text, const TextStyle& style) {
    return (style.width > 0 && text.width > style.width) || (style.height > 0 && text.height > style.height);
}

}  // namespace

Lettering::Lettering(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    Extents extents = measure(text_, style_);
    while (style_.fit && style_.size > SMALLEST_SIZE && overflows(extents.logical, style_)) {
        style_.size -= 2;
        extents = measure(text_, style_);
    }
    text_ = keepCompany(text_, style_);
    extents = measure(text_, style_);
    const Rect& box = extents.logical;
    const double anchor = static_cast<int>(style_.align) / 2.0;
    // The font leaves more room above its glyphs than below them.
    const double middle = box.center().y + style_.size * 0.05;
    corner_ = {-box.x - placedWidth(text_, extents) * anchor, style_.fromTop ? -box.y : -middle};
    bounds_ = Matrix::translation(corner_.x, corner_.y).map(box.united(extents.ink.inflated(edge() + 1)));
}

bool Lettering::canShow(const std::string& text) {
    // Other fonts that happen to be installed here must not stand in for ours.
    const auto layout = layOut(text, {});
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
}

double Lettering::edge() const {
    if (!style_.outline) return 0;
    return style_.edge > 0 ? style_.edge : style_.size * 0.11;
}

void Lettering::paint(cairo_t* cr) const {
    cairo_move_to(cr, corner_.x, corner_.y);
    pango_cairo_layout_path(cr, layOut(text_, style_).get());
    if (style_.outline) {
        setColor(cr, *style_.outline);
        cairo_set_line_width(cr, edge() * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style_.color);
    cairo_fill(cr);
}

void addFonts(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str()));
    // Whatever was matched before the fonts came is matched again.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
}

}  // namespace fizzwick
