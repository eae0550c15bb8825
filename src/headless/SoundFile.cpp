#include "headless/SoundFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "runtime/core/SourceError.h"

namespace fizzwick {

void checkSoundFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError({file.string()}, "cannot read the recording");
    std::string mark(4, ' ');
    stream.read(mark.data(), std::ssize(mark));
    if (mark != "OggS") throw SourceError({file.string()}, "not an Ogg recording");
}

struct SoundDecoder::State {
    std::filesystem::path path;
    OggVorbis_File file{};
};

SoundDecoder::SoundDecoder(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    state_->path = file;
    if (ov_fopen(file.c_str(), &state_->file) != 0) {
        state_.reset();
        throw SourceError({file.string()}, "not a readable Ogg Vorbis recording");
    }
    // The mixer steps through a recording by its rate and sizes its buffers by it, so a damaged header's rate
    // would have it read out of bounds or ask for gigabytes.
    constexpr long LOWEST_RATE = 8'000;
    constexpr long HIGHEST_RATE = 192'000;
    const long rate = ov_info(&state_->file, -1)->rate;
    if (rate < LOWEST_RATE || rate > HIGHEST_RATE) {
        ov_clear(&state_->file);
        state_.reset();
        throw SourceError({file.string()}, "a sample rate of " + std::to_string(rate) +
                                               " Hz, outside the 8 to 192 kHz that the game plays");
    }
}

SoundDecoder::~SoundDecoder() {
    if (state_) ov_clear(&state_->file);
}

int SoundDecoder::rate() const {
    return static_cast<int>(ov_info(&state_->file, -1)->rate);
}

std::int64_t SoundDecoder::frames() const {
    return std::max<std::int64_t>(ov_pcm_total(&state_->file, -1), 0);
}

std::size_t SoundDecoder::read(std::vector<std::int16_t>& into, std::size_t count) {
    // Decoded peaks can overshoot, and a plain conversion to integers would wrap them round; a damaged
    // packet can even decode to NaN, which no integer holds.
    const auto toSample = [](float level) {
        if (std::isnan(level)) return std::int16_t{0};
        return static_cast<std::int16_t>(std::clamp(level, -1.F, 1.F) * 32767);
    };
    constexpr int MOST_HOLES = 64;  // In a row: past that, what is left is not worth reading.
    std::size_t done = 0;
    for (int holes = 0; done < count && holes < MOST_HOLES;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&state_->file, &channels, static_cast<int>(count - done), &section);
        if (frames == OV_HOLE) {  // A gap in the data, after which decoding goes on.
            ++holes;
            continue;
        }
        if (frames <= 0) break;
        holes = 0;
        const int right = ov_info(&state_->file, section)->channels > 1 ? 1 : 0;
        for (long at = 0; at < frames; ++at) {
            into.push_back(toSample(channels[0][at]));
            into.push_back(toSample(channels[right][at]));
        }
        done += static_cast<std::size_t>(frames);
    }
    return done;
}

bool SoundDecoder::seek(std::int64_t frame) {
    return ov_pcm_seek(&state_->file, frame) == 0;
}

StereoSamples SoundDecoder::readAll() {
    constexpr std::size_t BLOCK_FRAMES = 4096;
    constexpr std::int64_t PLAUSIBLE_FRAMES = 10'000'000;  // A damaged file may claim any length.
    StereoSamples samples{.rate = rate()};
    samples.values.reserve(2 *
                           static_cast<std::size_t>(std::clamp<std::int64_t>(frames(), 0, PLAUSIBLE_FRAMES)));
    while (read(samples.values, BLOCK_FRAMES) > 0) {
    }
    if (samples.values.empty()) throw SourceError({state_->path.string()}, "the recording is empty");
    return samples;
}

}  // namespace fizzwick
