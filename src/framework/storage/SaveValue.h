#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fizzwick {

/// What a key of a save store holds: a plain value, an untyped array, or a typed vector of one or two levels.
/// A default one is null.
class SaveValue final {
public:
    using Array = std::vector<SaveValue>;
    using Text = std::optional<std::string>;  ///< An element of a vector of texts may be null.
    template <class T>
    using Rows = std::vector<std::vector<T>>;

    using Variant =
        std::variant<std::monostate, bool, int, unsigned, double, std::string, Array, std::vector<int>,
                     std::vector<Text>, std::vector<bool>, std::vector<double>, std::vector<unsigned>,
                     Rows<int>, Rows<Text>, Rows<bool>, Rows<double>, Rows<unsigned>>;

    SaveValue() = default;
    template <class T>
    requires(!std::same_as<T, SaveValue> && std::constructible_from<Variant, T>) SaveValue(T value)
        : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isList() const;
    /// Null if it holds another kind.
    template <class T>
    T* as() {
        return std::get_if<T>(&value_);
    }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    Variant& variant() { return value_; }
    const Variant& variant() const { return value_; }

    /// Copies of a list's elements, whatever its kind; none for a plain value.
    Array elements() const;
    /// Numbers come back from the database as text, so texts are read as numbers. NaN if it is none.
    double toNumber() const;
    /// 0 if it is no number.
    int toInt() const;

    /// The same kind and the same contents.
    bool operator==(const SaveValue& other) const;

private:
    Variant value_;
};

}  // namespace fizzwick
