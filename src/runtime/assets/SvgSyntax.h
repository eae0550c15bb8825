#pragma once

#include <string>
#include <string_view>

namespace fizzwick {

/// What is wrong with an attribute that the drawing library reads as a number, a list of numbers, path data
/// or a transform; empty if nothing, or if the attribute is none of those. The library reads such a value
/// only up to its first slip and drops the rest, or the whole shape, without a word. Lengths may be given in
/// px, and in percent where `percent` is true.
std::string numbersFault(std::string_view name, std::string_view value, bool percent);

}  // namespace fizzwick
