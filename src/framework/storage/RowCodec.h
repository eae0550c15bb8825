#pragma once

#include <string>

#include "framework/storage/SaveValue.h"

namespace fizzwick {

/// A value as the `type` and `value` columns hold it; docs/saves.md gives the layout.
struct EncodedValue {
    std::string type;
    std::string text;
};

/// List elements that have no written form are emptied in `value` itself, so that it matches its row.
EncodedValue encodeValue(SaveValue& value);

/// Never null. A row of an unknown type reads as plain text.
SaveValue decodeValue(const EncodedValue& row);

}  // namespace fizzwick
