#include "host/SoundOutput.h"

#include <SDL.h>

#include <span>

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
    device_ = openPaused();
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

std::uint32_t SoundOutput::openPaused() {
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = render;
    wanted.userdata = &mixer_;
    // With nothing allowed to differ, SDL converts the mix to whatever the device takes.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

bool SoundOutput::lost() const {
    const std::uint32_t device = device_;
    return device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

// The new device waits until the lost one has stopped mixing, so that the mix never runs at twice its pace.
bool SoundOutput::recover() {
    const std::uint32_t fresh = openPaused();
    if (fresh == 0) return false;
    SDL_CloseAudioDevice(device_.exchange(fresh));
    SDL_PauseAudioDevice(fresh, 0);
    return true;
}

void SoundOutput::rest() {
    mixer_.rest();
    if (device_ != 0) SDL_CloseAudioDevice(device_.exchange(0));
}

}  // namespace fizzwick
