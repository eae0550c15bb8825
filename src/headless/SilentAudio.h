#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/ports/Audio.h"
#include "runtime/ports/Clock.h"

namespace fizzwick {

/// Sound that nobody hears: positions advance with the clock and plays complete after their recording's
/// length. It serves tests, tools, and players without a sound device.
class SilentAudio final : public Audio {
public:
    SilentAudio(const Clock& clock, std::filesystem::path soundsDir);

    struct Playing {
        std::string symbol;
        double positionMs = 0;
        double gain = 0;
    };

    Signal<const std::string&> started;  ///< With the symbol, at every play.
    std::vector<Playing> playing() const;
    bool isPlaying(const std::string& symbol) const;

    std::unique_ptr<Recording> open(const std::string& symbol) override;
    void poll() override;

private:
    class Channel;
    class Sound;
    struct Play;

    const Clock& clock_;
    std::filesystem::path soundsDir_;
    std::vector<std::weak_ptr<Play>> plays_;
};

}  // namespace fizzwick
