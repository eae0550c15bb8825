#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace fizzwick {

/// A recording in memory, left and right in turn.
struct StereoSamples {
    int rate = 0;
    std::vector<std::int16_t> values;

    std::int64_t frames() const { return static_cast<std::int64_t>(values.size() / 2); }
    double lengthMs() const { return 1000.0 * static_cast<double>(frames()) / rate; }
};

/// Throws `SourceError` unless the file begins like an Ogg file. Far quicker than opening a decoder.
void checkSoundFile(const std::filesystem::path& file);

/// Reads a recording as 16-bit stereo, a piece at a time. A mono recording goes to both sides at its own
/// level.
class SoundDecoder final {
public:
    /// Throws `SourceError` if the file is missing or broken.
    explicit SoundDecoder(const std::filesystem::path& file);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int rate() const;
    /// As the file says, which a damaged file may overstate.
    std::int64_t frames() const;
    /// Appends up to `count` frames to `into`; answers how many there were, 0 at the end.
    std::size_t read(std::vector<std::int16_t>& into, std::size_t count);
    /// Goes to a frame from the start; false if the file cannot.
    bool seek(std::int64_t frame);
    /// The rest of the recording at once. Throws `SourceError` if that is nothing.
    StereoSamples readAll();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace fizzwick
