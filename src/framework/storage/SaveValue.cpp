/*
 * Answers questions about a value whichever kind it holds. isList, elements and toNumber go
 * through std::visit, where the held type picks its branch at compile time. toInt builds on
 * toNumber, which hands texts to parseNumber.
 */
#include "framework/storage/SaveValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/util/MyUtil.h"

namespace fizzwick {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

// Text of nothing but spaces and line breaks counts as 0, but a number with anything left behind
// it does not count: " 12 " gives 12, "12px" gives NaN.
double parseNumber(const std::string& text) {
    const std::string digits = MyUtil::trim(text);
    if (digits.empty()) return 0;
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end ? number : NOT_A_NUMBER;
}

template <class T>
SaveValue asValue(const T& element) {
    return element;
}

// Preferred over the template for elements that may be null, so that a null text becomes a null
// value.
SaveValue asValue(const SaveValue::Text& text) {
    return text ? SaveValue(*text) : SaveValue();
}

}  // namespace

bool SaveValue::isList() const {
    return std::visit([]<class T>(const T&) { return IS_LIST<T>; }, value_);
}

SaveValue::Array SaveValue::elements() const {
    return std::visit(
        []<class T>(const T& held) {
            Array all;
            if constexpr (IS_LIST<T>) {
                for (const auto& element : held) all.push_back(asValue(element));
            }
            return all;
        },
        value_);
}

double SaveValue::toNumber() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return parseNumber(held);
            } else {
                return NOT_A_NUMBER;
            }
        },
        value_);
}

int SaveValue::toInt() const {
    const double number = toNumber();
    // Infinity and NaN must go first, since casting NaN to an integer is undefined. Of the rest,
    // 3.9 gives 3 and 4294967295 gives -1.
    if (!std::isfinite(number)) return 0;
    // Wrapping to 32 bits lets the same conversion serve unsigned values.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

bool SaveValue::operator==(const SaveValue& other) const {
    // The variants compare their kinds first, so an int 1 and a double 1 differ.
    return value_ == other.value_;
}

}  // namespace fizzwick
