#include "host/SoundOutput.h"

#include <SDL.h>

#include <span>
#include <utility>

namespace fizzwick {
namespace {

/// Frames a block: about 23 ms, well within the lead a completion has over the end of a sound.
constexpr Uint16 BLOCK_FRAMES = 1024;

void render(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::open(const std::filesystem::path& soundsDir) {
    std::unique_ptr<SoundOutput> output;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        output.reset(new SoundOutput(soundsDir));
        if (!output->wake()) output.reset();
    }
    // The library keeps what it notes for a thread, such as the drivers that failed, until the thread lets it
    // go; this may be a thread that is about to end.
    SDL_TLSCleanup();
    return output;
}

SoundOutput::SoundOutput(const std::filesystem::path& soundsDir)
    : mixer_(soundsDir, RATE, [this] { return wake(); }) {}

SoundOutput::~SoundOutput() {
    rest();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
    SDL_TLSCleanup();  // This too may be a thread about to end.
}

bool SoundOutput::wake() {
    if (device_ != 0) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = render;
    wanted.userdata = &mixer_;
    // With nothing allowed to differ, SDL converts the mix to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

void SoundOutput::rest() {
    mixer_.rest();
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

}  // namespace fizzwick
