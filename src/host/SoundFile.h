#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fizzwick {

/// A recording in memory, left and right in turn.
struct StereoSamples {
    int rate = 0;
    std::vector<std::int16_t> values;
};

/// Throws `SourceError` unless the file begins like an Ogg file. Far quicker than opening a decoder.
void checkSoundFile(const std::filesystem::path& file);
/// A mono recording goes to both sides at its own level. Throws `SourceError` if it is missing or broken.
StereoSamples decodeSoundFile(const std::filesystem::path& file);

}  // namespace fizzwick
