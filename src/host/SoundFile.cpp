/*
 * Tells an Ogg file by its first four bytes, or decodes a whole recording block by block through
 * libsndfile into interleaved 16-bit stereo; either way a failure is thrown as a `SourceError`
 * naming the file.
 */
#include "host/SoundFile.h"

#include <sndfile.hh>

#include <algorithm>
#include <fstream>
#include <string>

#include "runtime/core/SourceError.h"

namespace fizzwick {

void checkSoundFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError({file.string()}, "cannot read the recording");
    // Filled with spaces, so that a file shorter than four bytes cannot match.
    std::string mark(4, ' ');
    stream.read(mark.data(), std::ssize(mark));
    if (mark != "OggS") throw SourceError({file.string()}, "not an Ogg recording");
}

StereoSamples decodeSoundFile(const std::filesystem::path& file) {
    SndfileHandle decoder(file.string());
    if (decoder.error() != SF_ERR_NO_ERROR) throw SourceError({file.string()}, decoder.strError());

    // Decoded peaks can overshoot, and libsndfile's own conversion to integers would wrap them round.
    const auto toSample = [](float level) {
        // A level of 1.2 is held to 1 and gives 32767; -1 gives -32767.
        return static_cast<std::int16_t>(std::clamp(level, -1.F, 1.F) * 32767);
    };
    constexpr std::size_t BLOCK_FRAMES = 4096;
    const auto channels = static_cast<std::size_t>(decoder.channels());
    // A mono recording has its one channel written to both sides; of more than two channels, the
    // first two are kept.
    const std::size_t right = channels > 1 ? 1 : 0;
    std::vector<float> block(BLOCK_FRAMES * channels);

    StereoSamples samples{.rate = decoder.samplerate()};
    constexpr sf_count_t PLAUSIBLE_FRAMES = 10'000'000;  // A damaged file may claim any length.
    // Two values a frame. This only reserves room: a longer recording is still decoded, the vector
    // growing as it goes.
    samples.values.reserve(2 * std::clamp<sf_count_t>(decoder.frames(), 0, PLAUSIBLE_FRAMES));
    while (const auto frames = static_cast<std::size_t>(decoder.readf(block.data(), BLOCK_FRAMES))) {
        for (std::size_t at = 0; at < frames * channels; at += channels) {
            samples.values.push_back(toSample(block[at]));
            samples.values.push_back(toSample(block[at + right]));
        }
    }
    if (samples.values.empty()) throw SourceError({file.string()}, "the recording is empty");
    return samples;
}

}  // namespace fizzwick
