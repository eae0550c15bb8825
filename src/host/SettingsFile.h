#pragma once

#include <filesystem>

#include "runtime/Settings.h"

namespace fizzwick {

/// Reads a file like docs/settings.example.yaml. Throws `SourceError` if it is missing or at fault.
Settings readSettings(const std::filesystem::path& file);

}  // namespace fizzwick
