/*
 * Turns a save value into a type code and a text for one table row, and back. A list is written as
 * one line per element, and a row within it as tab-terminated cells; the code tells decodeValue
 * which element type to parse. encodeValue first replaces list elements that the format cannot
 * hold, in the caller's own value, so that memory and table agree.
 */
#include "framework/storage/RowCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "framework/util/Split.h"

namespace fizzwick {
namespace {

using Text = SaveValue::Text;

/// In the order of `SaveValue::Variant`.
constexpr std::array TYPE_CODES{"P",  "P",  "P",   "P",   "P",   "P",   "A",   "VI",  "VS",
                                "VB", "VN", "VUI", "VVI", "VVS", "VVB", "VVN", "VVUI"};
// A new alternative in the variant without a code here stops the build. Reordering the
// alternatives does not, and would store lists under the wrong code.
static_assert(TYPE_CODES.size() == std::variant_size_v<SaveValue::Variant>);

bool isUnwritable(const SaveValue& element) {
    const auto* number = element.as<double>();
    return (number != nullptr && std::isnan(*number)) || element == SaveValue("undefined");
}

// Goes down through nested lists. NaN becomes 0 in a list of doubles, and the text "undefined"
// becomes empty; in a list of mixed values both become empty text. Lists of int or bool pass
// through untouched.
template <class T>
void emptyUnwritable(T& list) {
    if constexpr (requires { typename T::value_type; }) {
        using Element = typename T::value_type;
        if constexpr (std::is_same_v<Element, double>) {
            std::ranges::replace_if(
                list, [](double number) { return std::isnan(number); }, 0.0);
        } else if constexpr (std::is_same_v<Element, Text>) {
            std::ranges::replace(list, Text("undefined"), Text(""));
        } else if constexpr (std::is_same_v<Element, SaveValue>) {
            for (SaveValue& element : list) {
                if (isUnwritable(element)) element = "";
                std::visit([](auto& held) { emptyUnwritable(held); }, element.variant());
            }
        } else if constexpr (std::is_class_v<Element>) {
            for (Element& row : list) emptyUnwritable(row);
        }
    }
}

std::string decimal(double number) {
    if (std::isnan(number)) return {};
    std::array<char, 350> digits{};  // Room for any double without an exponent.
    char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    return {digits.begin(), end};
}

std::string textOf(const SaveValue& value) {
    if (value.isNull()) return "null";
    if (const auto* flag = value.as<bool>()) return *flag ? "true" : "false";
    if (const auto* text = value.as<std::string>()) return *text;
    if (!value.isList()) return decimal(value.toNumber());

    // Lines and tabs separate two levels; a list inside a cell is joined with commas. One holding
    // 1 and 2 becomes "1,2" and reads back as that text, not as a list.
    std::string joined;
    for (const SaveValue& element : value.elements()) joined += textOf(element) + ',';
    if (!joined.empty()) joined.pop_back();
    return joined;
}

// The row 1, 2 becomes 1, tab, 2, tab, newline. An empty row is a bare newline, which reads back
// as a row without cells.
std::string lineOf(const SaveValue& element) {
    if (!element.isList()) return textOf(element) + '\n';
    std::string line;
    for (const SaveValue& cell : element.elements()) line += textOf(cell) + '\t';
    return line + '\n';
}

template <class T>
T elementFrom(const std::string& text) {
    if constexpr (std::is_same_v<T, SaveValue>) {
        // Only booleans regain their kind here; a stored 5 comes back as the text "5".
        return text == "true" || text == "false" ? SaveValue(text == "true") : SaveValue(text);
    } else if constexpr (std::is_same_v<T, Text>) {
        return text == "null" || text == "undefined" ? Text() : Text(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Other texts count as true, even "0".
        return !text.empty() && text != "false" && text != "null" && text != "undefined";
    } else if constexpr (std::is_same_v<T, double>) {
        return SaveValue(text).toNumber();
    } else {
        return static_cast<T>(SaveValue(text).toInt());
    }
}

/// Every piece is followed by its terminator, so whatever follows the last one is no piece.
std::vector<std::string> piecesOf(std::string_view text, char terminator) {
    std::vector<std::string> pieces = split(text, terminator);
    // Two lines, 1 and 2, split into "1", "2" and an empty tail, which goes. The split must yield
    // at least one piece even for empty text, or there is nothing to remove.
    pieces.pop_back();
    return pieces;
}

template <class T>
std::vector<T> listFrom(std::string_view text, char terminator = '\n') {
    std::vector<T> list;
    for (const std::string& piece : piecesOf(text, terminator)) list.push_back(elementFrom<T>(piece));
    return list;
}

// With SaveValue as Row, each line becomes a value that is itself a list, so the result is a list
// of values and not a typed nested vector.
template <class T, class Row = std::vector<T>>
std::vector<Row> rowsFrom(std::string_view text) {
    std::vector<Row> rows;
    for (const std::string& line : piecesOf(text, '\n')) rows.emplace_back(listFrom<T>(line, '\t'));
    return rows;
}

}  // namespace

EncodedValue encodeValue(SaveValue& value) {
    if (!value.isList()) return {"P", textOf(value)};

    std::visit([](auto& held) { emptyUnwritable(held); }, value.variant());
    const SaveValue::Array elements = value.elements();
    EncodedValue row{TYPE_CODES.at(value.variant().index()), {}};
    // The variant has one alternative for lists of mixed values, so nested ones are told apart by
    // their content.
    if (row.type == "A" && std::ranges::any_of(elements, &SaveValue::isList)) row.type = "AA";
    for (const SaveValue& element : elements) row.text += lineOf(element);
    return row;
}

SaveValue decodeValue(const EncodedValue& row) {
    std::string text = row.text;
    if (const auto first = text.find("\r\n"); first != std::string::npos) text.erase(first, 1);

    if (row.type == "A") return listFrom<SaveValue>(text);
    if (row.type == "AA") return rowsFrom<SaveValue, SaveValue>(text);
    if (row.type == "VI") return listFrom<int>(text);
    if (row.type == "VS") return listFrom<Text>(text);
    if (row.type == "VB") return listFrom<bool>(text);
    if (row.type == "VN") return listFrom<double>(text);
    if (row.type == "VUI") return listFrom<unsigned>(text);
    if (row.type == "VVI") return rowsFrom<int>(text);
    if (row.type == "VVS") return rowsFrom<Text>(text);
    if (row.type == "VVB") return rowsFrom<bool>(text);
    if (row.type == "VVN") return rowsFrom<double>(text);
    if (row.type == "VVUI") return rowsFrom<unsigned>(text);
    // Plain values and unknown codes end here. They use row.text, so line breaks inside a plain
    // string stay as stored.
    return elementFrom<SaveValue>(row.text);
}

}  // namespace fizzwick
