#include "runtime/assets/SvgSyntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Words.h"

namespace fizzwick {
namespace {

// Far beyond anything drawn, since a drawing's ink is looked for within 4000 of its origin; a number past it
// is a slip, such as a lost decimal point.
constexpr double FARTHEST = 10000;

// How much of a value to quote where it goes wrong.
constexpr std::size_t QUOTED = 12;

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

/// Whether a number may end in a bare point, as `10.`, which path data and a few attributes may. In a
/// length, the drawing library reads one short where an exponent follows, as in `1.e2`, and drops one before
/// a percent sign.
enum class BarePoint { REFUSED, TAKEN, IN_A_LENGTH };

/// Reads numbers, commas and spaces off the front of a value, as SVG writes them.
class Reader final {
public:
    explicit Reader(std::string_view text, BarePoint barePoint = BarePoint::REFUSED)
        : text_(text), barePoint_(barePoint) {}

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) ++at_;
    }
    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    char next() { return text_[at_++]; }
    bool take(char wanted) {
        skipSpace();
        if (peek() != wanted) return false;
        ++at_;
        return true;
    }
    /// Spaces, with at most one comma among them; says whether there was a comma, which a number must follow.
    bool separator() {
        const bool comma = take(',');
        skipSpace();
        return comma;
    }
    bool startsNumber() const {
        const char next = peek();
        return isDigit(next) || next == '.' || next == '-' || next == '+';
    }

    std::optional<double> number() {
        skipSpace();
        const std::size_t start = at_;
        if (peek() == '-' || peek() == '+') ++at_;
        std::size_t digits = skipDigits();
        if (peek() == '.') {
            ++at_;
            const std::size_t decimals = skipDigits();
            if (decimals == 0 &&
                (barePoint_ == BarePoint::REFUSED ||
                 (barePoint_ == BarePoint::IN_A_LENGTH && (peek() == 'e' || peek() == 'E' || peek() == '%'))))
                return fail(start);
            digits += decimals;
        }
        if (digits == 0) return fail(start);
        // An e that no digits follow is no exponent but a unit's, as in 1.5em.
        if ((peek() == 'e' || peek() == 'E') && startsExponent()) {
            ++at_;
            if (peek() == '-' || peek() == '+') ++at_;
            skipDigits();
        }
        std::string_view written = text_.substr(start, at_ - start);
        if (written.starts_with('+')) written.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
        if (error != std::errc{} || end != written.data() + written.size() || std::abs(value) > FARTHEST)
            return fail(start);
        return value;
    }

    /// A number as a length or place is written: bare, in pixels, which are the drawing's units, or where
    /// `percent` allows, as a share of what it is measured against.
    std::optional<double> length(bool percent) {
        const std::optional<double> value = number();
        if (value && lowered(text_.substr(at_, 2)) == "px") {
            at_ += 2;
        } else if (value && percent && peek() == '%') {
            ++at_;
            return *value / 100;
        }
        return value;
    }

    /// An arc's flag, which may stand right against what follows it.
    std::optional<double> flag() {
        skipSpace();
        if (peek() != '0' && peek() != '1') return std::nullopt;
        return next() - '0';
    }

    std::size_t at() const { return at_; }
    /// What is left from where reading went wrong, as far as is worth quoting.
    std::string rest() const { return restFrom(at_); }
    std::string restFrom(std::size_t from) const {
        const std::string_view left = text_.substr(from);
        return "\"" + std::string(left.substr(0, QUOTED)) + (left.size() > QUOTED ? "…\"" : "\"");
    }

private:
    bool startsExponent() const {
        const std::size_t digit =
            at_ + (at_ + 1 < text_.size() && (text_[at_ + 1] == '-' || text_[at_ + 1] == '+') ? 2 : 1);
        return digit < text_.size() && isDigit(text_[digit]);
    }
    std::size_t skipDigits() {
        const std::size_t start = at_;
        while (isDigit(peek())) ++at_;
        return at_ - start;
    }
    std::nullopt_t fail(std::size_t start) {
        at_ = start;
        return std::nullopt;
    }

    std::string_view text_;
    BarePoint barePoint_;
    std::size_t at_ = 0;
};

std::optional<int> numbersOfCommand(char command) {
    constexpr std::string_view COMMANDS = "zhvmltsqca";
    constexpr std::array<int, COMMANDS.size()> TAKES{0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
    const std::size_t at =
        COMMANDS.find(static_cast<char>(std::tolower(static_cast<unsigned char>(command))));
    if (at == std::string_view::npos) return std::nullopt;
    return TAKES.at(at);
}

std::string pathFault(std::string_view data) {
    Reader in(data, BarePoint::TAKEN);
    for (bool first = true; !in.atEnd(); first = false) {
        const std::size_t unread = in.at();
        const char command = in.next();
        const std::optional<int> takes = numbersOfCommand(command);
        if (!takes) return "'d' cannot be read from " + in.restFrom(unread);
        if (first && command != 'M' && command != 'm') return "'d' must begin with M";
        // A command goes on taking its numbers, set after set, up to the next letter.
        for (bool more = *takes > 0; more;) {
            for (int index = 0; index < *takes; ++index) {
                const bool isFlag = (command == 'a' || command == 'A') && (index == 3 || index == 4);
                if (index > 0) in.separator();
                if (!(isFlag ? in.flag() : in.number()))
                    return in.atEnd()
                               ? "'d' ends before its " + std::string(1, command) + " has all its numbers"
                               : "'d' cannot be read from " + in.rest();
            }
            const bool comma = in.separator();
            more = in.startsNumber();
            if (comma && !more)
                return in.atEnd() ? "'d' ends in a comma" : "'d' cannot be read from " + in.rest();
        }
    }
    return {};
}

struct TransformKind {
    std::string_view name;
    int fewest;
    int most;
};

std::string transformFault(std::string_view name, std::string_view value) {
    constexpr std::array<TransformKind, 6> KINDS{{{"matrix", 6, 6},
                                                  {"translate", 1, 2},
                                                  {"scale", 1, 2},
                                                  {"rotate", 1, 3},
                                                  {"skewX", 1, 1},
                                                  {"skewY", 1, 1}}};
    Reader in(value);
    const std::string fault = "'" + std::string(name) + "' cannot be read from ";
    while (!in.atEnd()) {
        const std::size_t unread = in.at();
        std::string word;
        while (std::isalpha(static_cast<unsigned char>(in.peek())) != 0) word += in.next();
        const auto* kind = std::ranges::find(KINDS, word, &TransformKind::name);
        if (kind == KINDS.end() || !in.take('(')) return fault + in.restFrom(unread);
        int count = 0;
        for (; !in.take(')'); ++count) {
            if (count > 0) in.separator();
            if (count == kind->most || !in.number()) return fault + in.rest();
        }
        if (count < kind->fewest || (count == 2 && kind->name == "rotate"))
            return fault + in.restFrom(unread);
        in.separator();
    }
    return {};
}

struct Range {
    double lowest;
    double highest;
};

std::string rangeText(const Range& range) {
    const auto written = [](double value) { return std::to_string(static_cast<int>(value)); };
    return "from " + written(range.lowest) + " to " + written(range.highest);
}

/// A list of numbers apart by spaces or commas, as many as a multiple of `multiple`.
std::string listFault(std::string_view name, std::string_view value, const Range& range, int multiple,
                      bool lengths = false) {
    Reader in(value);
    int count = 0;
    bool good = true;
    while (good && !in.atEnd()) {
        // A comma with no number after it is as wrong as a word.
        if (count > 0 && in.separator() && in.atEnd()) good = false;
        const std::optional<double> number = lengths ? in.length(false) : in.number();
        good = good && number && *number >= range.lowest && *number <= range.highest;
        ++count;
    }
    if (good && count > 0 && count % multiple == 0) return {};
    return "'" + std::string(name) + "' must be " + (multiple == 1 ? "" : "pairs of ") + "numbers " +
           rangeText(range);
}

std::optional<Range> rangeOf(std::string_view name) {
    constexpr std::array<std::string_view, 11> PLACES{
        "x", "y", "cx", "cy", "x1", "y1", "x2", "y2", "fx", "fy", "stroke-dashoffset"};
    constexpr std::array<std::string_view, 7> SIZES{
        "width", "height", "r", "rx", "ry", "stroke-miterlimit", "stroke-width"};
    constexpr std::array<std::string_view, 5> FRACTIONS{"opacity", "fill-opacity", "stroke-opacity",
                                                        "stop-opacity", "offset"};
    if (std::ranges::count(PLACES, name) != 0) return Range{-FARTHEST, FARTHEST};
    if (std::ranges::count(SIZES, name) != 0) return Range{0, FARTHEST};
    if (std::ranges::count(FRACTIONS, name) != 0) return Range{0, 1};
    return std::nullopt;
}

// A gradient's ends and a whole picture's size may be given in percent of the box they are measured against.
bool measuresABox(std::string_view element) {
    return element == "svg" || element == "linearGradient" || element == "radialGradient";
}

// The drawing library reads a bare point at the end of these, and of where a use stands, as it does in path
// data, and drops the others that end so.
BarePoint barePointIn(std::string_view element, std::string_view name) {
    constexpr std::array<std::string_view, 4> ENDS{"x1", "y1", "x2", "y2"};
    if (name == "offset" || name == "opacity") return BarePoint::TAKEN;
    if (std::ranges::count(ENDS, name) != 0 || (element == "use" && (name == "x" || name == "y")))
        return BarePoint::IN_A_LENGTH;
    return BarePoint::REFUSED;
}

// Type may be sized against the type round it, as in a style sheet, by a word, or in any unit that a style
// sheet knows, which the game draws at 96 to the inch as drawing programs do.
std::string fontSizeFault(std::string_view value) {
    const std::string size = lowered(value);
    constexpr std::string_view WORDS =
        " xx-small x-small small medium large x-large xx-large larger smaller ";
    if (listed(WORDS, size)) return {};
    Reader in(size);
    const std::optional<double> number = in.number();
    constexpr std::array<std::string_view, 10> UNITS{"", "px", "em", "ex", "%", "pt", "pc", "mm", "cm", "in"};
    if (number && *number >= 0 && std::ranges::count(UNITS, size.substr(in.at())) != 0) return {};
    return "'font-size' must be a size from 0 to 10000, such as 16, 1.5em, 12pt or medium";
}

std::string numbersFault(std::string_view element, std::string_view name, std::string_view value) {
    if (name == "d") return pathFault(value);
    if (name == "font-size") return fontSizeFault(value);
    if (name == "transform" || name == "gradientTransform") return transformFault(name, value);
    if (name == "points") return listFault(name, value, {-FARTHEST, FARTHEST}, 2);
    if (name == "stroke-dasharray")
        return value == "none" ? "" : listFault(name, value, {0, FARTHEST}, 1, true);
    const std::optional<Range> range = rangeOf(name);
    if (!range) return {};
    Reader in(value, barePointIn(element, name));
    // A gradient's stop may stand at a percentage of the way; other shares are fractions only. A place or
    // size in percent is one of the box it is measured against.
    const bool fraction = range->highest == 1;
    const std::optional<double> number =
        fraction ? (name == "offset" ? in.length(true) : in.number()) : in.length(measuresABox(element));
    if (number && in.atEnd() && *number >= range->lowest && *number <= range->highest) return {};
    return "'" + std::string(name) + "' must be a number " + rangeText(*range);
}

// The few words that attributes take; a word the drawing library does not know leaves the default in place.
std::string keywordFault(std::string_view name, std::string_view value) {
    using Words = std::pair<std::string_view, std::string_view>;
    constexpr std::array<Words, 6> WORDS{{
        {"stroke-linejoin", "miter round bevel arcs miter-clip"},
        {"stroke-linecap", "butt round square"},
        {"fill-rule", "nonzero evenodd"},
        {"clip-rule", "nonzero evenodd"},
        {"text-anchor", "start middle end"},
        {"font-weight", "normal bold bolder lighter 100 200 300 400 500 600 700 800 900"},
    }};
    const auto* words = std::ranges::find(WORDS, name, &Words::first);
    if (words == WORDS.end()) return {};
    const std::string word = lowered(value);
    return listed(words->second, word) || word == "inherit"
               ? ""
               : "'" + std::string(name) + "' is one of " + std::string(words->second);
}

std::string valueFault(std::string_view element, std::string_view name, std::string_view value) {
    const bool paint = name == "fill" || name == "stroke" || name == "color" || name == "stop-color";
    if (paint && !isPaint(value))
        return "'" + std::string(name) +
               "' must be a colour such as \"#3B2440\" or red, none, currentColor or url(#name)";
    if (std::string fault = keywordFault(name, value); !fault.empty()) return fault;
    return numbersFault(element, name, value);
}

// The properties that a style may set, as drawing programs write them, whether the drawing library reads them
// or not: it passes over any other name, so that a misspelt one would go unseen. A name that begins with a
// dash, such as a drawing program's own, means nothing to any other.
bool isProperty(std::string_view name) {
    constexpr std::string_view PROPERTIES =
        " alignment-baseline background background-color baseline-shift block-progression clip clip-path"
        " clip-rule color color-interpolation color-interpolation-filters color-profile color-rendering"
        " cursor cx cy d direction display dominant-baseline enable-background fill fill-opacity fill-rule"
        " filter flood-color flood-opacity font font-family font-feature-settings font-kerning"
        " font-optical-sizing font-size font-size-adjust font-stretch font-style font-variant"
        " font-variant-alternates font-variant-caps font-variant-east-asian font-variant-ligatures"
        " font-variant-numeric font-variant-position font-variation-settings font-weight"
        " glyph-orientation-horizontal glyph-orientation-vertical height image-rendering inline-size"
        " isolation kerning letter-spacing lighting-color line-height marker marker-end marker-mid"
        " marker-start mask mask-type mix-blend-mode opacity overflow paint-order pointer-events r rx ry"
        " shape-inside shape-margin shape-padding shape-rendering shape-subtract solid-color solid-opacity"
        " stop-color stop-opacity stroke stroke-dasharray stroke-dashoffset stroke-linecap stroke-linejoin"
        " stroke-miterlimit stroke-opacity stroke-width text-align text-align-last text-anchor"
        " text-decoration text-decoration-color text-decoration-line text-decoration-style"
        " text-decoration-thickness text-indent text-orientation text-overflow text-rendering text-transform"
        " text-underline-offset text-underline-position transform transform-box transform-origin unicode-bidi"
        " vector-effect visibility white-space width word-spacing writing-mode x y"
        " ";
    static const WordSet KNOWN(PROPERTIES);
    return name.starts_with('-') || KNOWN.holds(name);
}

// An element's attributes are its properties and these, with what a drawing program keeps apart under a
// prefix or after data-, aria- or on; the drawing library passes over any other name.
bool isAttribute(std::string_view name) {
    constexpr std::string_view ATTRIBUTES =
        " baseProfile class clipPathUnits contentScriptType contentStyleType dx dy externalResourcesRequired"
        " focusable fr fx fy gradientTransform gradientUnits href id lang lengthAdjust maskContentUnits"
        " maskUnits offset pathLength patternContentUnits patternTransform patternUnits points"
        " preserveAspectRatio requiredExtensions requiredFeatures role rotate spreadMethod style"
        " systemLanguage tabindex textLength version viewBox x1 x2 y1 y2 zoomAndPan"
        " ";
    static const WordSet KNOWN(ATTRIBUTES);
    return name.find(':') != std::string_view::npos || name == "xmlns" || name.starts_with("data-") ||
           name.starts_with("aria-") || name.starts_with("on") || isProperty(name) || KNOWN.holds(name);
}

// A style attribute says in its own way what attributes say, and the same slips hide in it.
std::string styleFault(std::string_view element, std::string_view style) {
    for (const auto& [name, value] : styleDeclarations(style)) {
        if (!isProperty(name)) return "'style' knows no property \"" + name + "\": is it misspelt?";
        if (value.empty()) return "'style' holds no value for \"" + name + "\"";
        if (std::string fault = valueFault(element, name, value); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> styleDeclarations(std::string_view style) {
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return std::string_view();
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    };
    // A comment parts what stands either side of it, as a space does.
    std::string plain(style);
    for (std::size_t at = plain.find("/*"); at != std::string::npos; at = plain.find("/*", at)) {
        const std::size_t close = plain.find("*/", at);
        plain.replace(at, close == std::string::npos ? std::string::npos : close + 2 - at, " ");
    }
    std::vector<std::pair<std::string, std::string>> declarations;
    for (std::size_t at = 0; at <= plain.size();) {
        const std::size_t end = std::min(plain.find(';', at), plain.size());
        const std::string_view declaration = trimmed(std::string_view(plain).substr(at, end - at));
        at = end + 1;
        if (declaration.empty()) continue;
        const std::size_t colon = declaration.find(':');
        std::string name = lowered(trimmed(declaration.substr(0, colon)));
        std::string_view value =
            colon == std::string_view::npos ? "" : trimmed(declaration.substr(colon + 1));
        // A declaration's weight against others means nothing where the drawing has no style sheet.
        if (const std::size_t bang = value.rfind('!'); bang != std::string_view::npos) {
            if (lowered(trimmed(value.substr(bang + 1))) == "important")
                value = trimmed(value.substr(0, bang));
        }
        declarations.emplace_back(std::move(name), std::string(value));
    }
    return declarations;
}

std::string attributeFault(std::string_view element, std::string_view name, std::string_view value) {
    if (!isAttribute(name)) return "there is no attribute '" + std::string(name) + "': is it misspelt?";
    return name == "style" ? styleFault(element, value) : valueFault(element, name, value);
}

}  // namespace fizzwick
