#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {

/// A YAML node that knows its line. Reading it as something it is not throws a `SourceError`.
struct Value {
    enum class Kind { Scalar, List, Map };

    /// `file` names the text in messages, and must outlive the result.
    static Value parse(const std::string& text, const std::string& file);

    Kind kind = Kind::Scalar;
    int line = 0;
    const std::string* file = nullptr;
    std::string key;  ///< Under which its map holds it.
    std::string scalar;
    std::string meant;  ///< For a name handed in as a param: what it meant where it was written.
    std::vector<Value> members;

    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    SourcePlace place() const { return {file != nullptr ? *file : "", line}; }
    [[noreturn]] void fail(const std::string& cause) const { throw SourceError(place(), cause); }

    const std::string& text() const;
    double number() const;
    int integer() const;
    /// The same for the key.
    int keyAsInteger() const;
    bool flag() const;
    Color color() const;
    /// A paint as a drawing takes it (`isPaint`), or a line's width: each as written.
    const std::string& paint() const;
    const std::string& width() const;
    Point point() const;
    Rect rect() const;
    /// A list's items; anything else is a list of one.
    std::vector<const Value*> items() const;
    const std::vector<Value>& fields() const;

    /// Null if this map has no such field.
    const Value* find(std::string_view field) const;
    double number(std::string_view field, double otherwise) const;
    std::string text(std::string_view field) const;
    bool flag(std::string_view field, bool otherwise) const;
    /// Refuses a field that is in none of the lists of space-separated names. (Parsing refuses a key that
    /// stands twice in any map.)
    void allowOnly(std::initializer_list<std::string_view> lists) const;
};

}  // namespace fizzwick
