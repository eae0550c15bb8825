#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// A call's argument. Throws if it is missing or of another type.
template <class T = std::string>
const T& argument(const NativeArguments& arguments, std::size_t index) {
    return std::get<T>(arguments.at(index));
}

[[noreturn]] inline void refuseCall(std::string_view name) {
    throw std::invalid_argument("the extension does not serve " + std::string(name));
}

inline StatusEvent statusEvent(int what) {
    return {"status", "{\"what\":" + std::to_string(what) + "}"};
}

}  // namespace fizzwick
