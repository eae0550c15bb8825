/*
 * Reads YAML text into a tree of `Value` nodes that know their line, and converts a node when an
 * accessor asks for a number, a colour, a list and so on. `parse` feeds the parser's events to a
 * `Builder`, which stacks the lists and maps still open and hands a finished node to its parent.
 * Text is kept as written until it is asked for, so a value of the wrong form throws at that
 * point, with its place. Nodes point to the caller's file name and hold no copy of it.
 */
#include "runtime/assets/Value.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "runtime/core/Files.h"
#include "runtime/core/Words.h"

namespace fizzwick {
namespace {

/// Builds values straight from the parser's events: the parser's own tree is many times larger.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(const std::string& file) : file_(file) {}

    Value result;

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    // A null becomes a scalar with empty text, so readers need no separate kind for it.
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { OnScalar(mark, {}, anchor, {}); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded once its node is finished, so one that is missing here belongs to
        // a list or map still open.
        if (!anchors_.contains(anchor))
            throw SourceError({file_, mark.line + 1}, "an alias within its own anchor");
        // The alias gets a copy of the whole node; anchor 0 means there is nothing to record
        // again.
        finish(anchors_.at(anchor), 0);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The parser counts lines from 0, messages from 1.
        finish({Value::Kind::Scalar, mark.line + 1, &file_, {}, text}, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        open_.push_back({{Value::Kind::List, mark.line + 1, &file_}, anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        open_.push_back({{Value::Kind::Map, mark.line + 1, &file_}, anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Value value;
        YAML::anchor_t anchor = 0;
        // The key that has arrived in an open map and still waits for its value.
        std::optional<Value> key;
    };

    void close() {
        // Taken off the stack first, because `finish` looks for the parent at its top.
        Open closed = std::move(open_.back());
        open_.pop_back();
        finish(std::move(closed.value), closed.anchor);
    }

    void finish(Value value, YAML::anchor_t anchor) {
        // Recorded before the node gets a key, since an alias takes the key of the place where it
        // stands.
        if (anchor != 0) anchors_[anchor] = value;
        if (open_.empty()) {
            result = std::move(value);
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isMap()) {
            // A map's children arrive as key, value, key, value: the first of a pair waits here
            // for the second.
            if (!parent.key) {
                parent.key = std::move(value);
                return;
            }
            // `text()` refuses a list or a map as a key. The field then takes the key's line, so a
            // message points to the name even where the value begins further down.
            value.key = parent.key->text();
            value.line = parent.key->line;
            parent.key.reset();
            // The parser lets the last of two keys win, and what it hides is as likely the one meant.
            if (parent.value.find(value.key) != nullptr) value.fail("'" + value.key + "' stands twice");
        }
        parent.value.members.push_back(std::move(value));
    }

    const std::string& file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Value> anchors_;
};

template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be the number: "12px" stops at the p, and "3.5" read as an int stops at
    // the point. Empty text and a number out of range set `error`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The parser's word for a tab that indents an item does not name the tab, which the eye does not see.
std::string tabInIndent(const std::string& text, int line) {
    std::istringstream lines(text);
    std::string found;
    // Counts from 0 as the parser's mark does, so `found` ends as the line the mark is on.
    for (int at = 0; at <= line && std::getline(lines, found); ++at) {
    }
    const std::size_t indent = found.find_first_not_of(" \t");
    return found.substr(0, indent).find('\t') != std::string::npos ? ": indent with spaces, not a tab" : "";
}

}  // namespace

Value Value::parse(const std::string& text, const std::string& file) {
    Builder builder(file);
    try {
        // A byte-order mark would become part of the first key.
        std::istringstream in(std::string(withoutTrailingSpace(withoutByteOrderMark(text))));
        YAML::Parser(in).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        const std::string hint =
            error.msg == YAML::ErrorMsg::EOF_IN_SCALAR ? QUOTE_LEFT_OPEN : tabInIndent(text, error.mark.line);
        throw SourceError({file, error.mark.line + 1}, error.msg + hint);
    }
    return std::move(builder.result);
}

const std::string& Value::text() const {
    if (!isScalar()) fail("expected a single value for '" + key + "'");
    return scalar;
}

double Value::number() const {
    const auto parsed = parseNumber<double>(text());
    // `from_chars` also reads "inf" and "nan", which no caller gets to see.
    if (!parsed || !std::isfinite(*parsed)) fail("'" + scalar + "' is not a number");
    return *parsed;
}

int Value::integer() const {
    const auto parsed = parseNumber<int>(text());
    if (!parsed) fail("'" + scalar + "' is not a whole number");
    return *parsed;
}

int Value::keyAsInteger() const {
    // A passing scalar with the key as its text, so that a failure quotes the key and names its
    // line.
    return Value{Kind::Scalar, line, file, {}, key}.integer();
}

bool Value::flag() const {
    // `text()` runs first and refuses a list or a map, so `scalar` can be read directly after it.
    // Only these two spellings pass: "yes" and "True" fail.
    if (text() != "true" && scalar != "false") fail("expected true or false for '" + key + "'");
    return scalar == "true";
}

Color Value::color() const {
    // Without a # the digits stay empty and fail the length test below.
    std::string digits = text().starts_with('#') ? scalar.substr(1) : "";
    // Doubles each digit of the short form: "#3B4" becomes 33BB44.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    const auto parsed = parseNumber<Color>(digits, 16);
    if (digits.size() != 6 || !parsed) fail("expected a colour such as \"#3B2440\", in quotes");
    return *parsed;
}

const std::string& Value::paint() const {
    // An unquoted # begins a comment, which leaves the colour empty.
    if (!isPaint(text())) fail("expected a colour such as \"#3B2440\", in quotes, or none");
    return scalar;
}

const std::string& Value::width() const {
    // Past the widest outline any drawing has, a line swallows what it outlines.
    constexpr double WIDEST = 100;
    // The number is only checked; the caller gets the text as written. Both 0 and 100 pass.
    if (const double width = number(); width < 0 || width > WIDEST)
        fail("a line is from 0 to " + std::to_string(static_cast<int>(WIDEST)) + " wide, not " + scalar);
    return scalar;
}

Point Value::point() const {
    if (!isList() || members.size() != 2) fail("expected [x, y]");
    return {members[0].number(), members[1].number()};
}

Rect Value::rect() const {
    if (!isList() || members.size() != 4) fail("expected [x, y, width, height]");
    return {members[0].number(), members[1].number(), members[2].number(), members[3].number()};
}

std::vector<const Value*> Value::items() const {
    // The pointers lead into this value, so they hold only while it lives and its members stay
    // put.
    if (!isList()) return {this};
    std::vector<const Value*> all;
    for (const Value& member : members) all.push_back(&member);
    return all;
}

const std::vector<Value>& Value::fields() const {
    if (!isMap()) fail("expected a map" + (key.empty() ? "" : " for '" + key + "'"));
    return members;
}

const Value* Value::find(std::string_view field) const {
    // A value that is no map has no fields, so the readers below then give their fallback and do
    // not throw.
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(members, field, &Value::key);
    return found == members.end() ? nullptr : &*found;
}

double Value::number(std::string_view field, double otherwise) const {
    const Value* found = find(field);
    // The fallback is for a missing field only; one that is there but malformed still throws.
    return found != nullptr ? found->number() : otherwise;
}

std::string Value::text(std::string_view field) const {
    const Value* found = find(field);
    // A missing field and one left empty both read as empty text.
    return found != nullptr ? found->text() : std::string();
}

bool Value::flag(std::string_view field, bool otherwise) const {
    const Value* found = find(field);
    return found != nullptr ? found->flag() : otherwise;
}

void Value::allowOnly(std::initializer_list<std::string_view> lists) const {
    for (const Value& field : fields()) {
        // One list that has the name is enough. The field itself fails, so the message gives its
        // own line.
        if (std::ranges::none_of(lists, [&](std::string_view names) { return listed(names, field.key); })) {
            field.fail("'" + field.key + "' has no meaning here");
        }
    }
}

}  // namespace fizzwick
