#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fizzwick {

/// What is wrong with an attribute's name that no drawing program writes, or with its value where the drawing
/// library would read it otherwise than a drawing program does, or not at all, without a word: a colour, a
/// keyword, a number, a list of numbers, path data or a transform, given as an attribute or in a `style` of
/// an `element` of that name; empty if nothing. Lengths may be given in px, and in percent where they measure
/// a box.
std::string attributeFault(std::string_view element, std::string_view name, std::string_view value);

/// A style attribute's declarations as names, in small letters, and values, without comments and without an
/// `!important`, which weighs nothing where the drawing has no style sheet. A value is empty where none is
/// given.
std::vector<std::pair<std::string, std::string>> styleDeclarations(std::string_view style);

}  // namespace fizzwick
