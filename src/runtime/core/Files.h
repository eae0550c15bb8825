#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fizzwick {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// How many bytes from the start are UTF-8 text: all of them in a text file. A NUL ends the text too, since
/// no text file holds one, while UTF-16 and pictures are full of them.
std::size_t utf8TextLength(std::string_view bytes);
/// The text without the byte-order mark that some editors begin a UTF-8 file with.
std::string_view withoutByteOrderMark(std::string_view text);
/// The text without the spaces and line breaks it ends with. The YAML parser takes a quote that is still open
/// at the end of a file as closed there when a line break follows it, so YAML is parsed without them.
std::string_view withoutTrailingSpace(std::string_view text);
/// What YAML readers add to the parser's word for a file that ends inside a quote.
inline constexpr const char* QUOTE_LEFT_OPEN = ": a quote is never closed";
/// What readers of text say where `utf8TextLength` stops short.
inline constexpr const char* NOT_UTF8_TEXT = "this is not UTF-8 text; save the file as UTF-8";

/// Replaces the file so that a crash at any moment leaves either the old bytes or the new ones.
/// Answers false, leaving the old file, if that fails.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Moves the file over `to`, and sees the move onto the disk before answering. False if it cannot be moved.
bool moveDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace fizzwick
