#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fizzwick {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file so that a crash at any moment leaves either the old bytes or the new ones.
/// Answers false, leaving the old file, if that fails.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Moves the file over `to`, and sees the move onto the disk before answering. False if it cannot be moved.
bool moveDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace fizzwick
