#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "host/Mixer.h"

namespace fizzwick {

/// The computer's sound device, playing out a mixer. While the mixer rests the device is closed, and so
/// uses no CPU; the next play opens it again.
class SoundOutput final {
public:
    static constexpr int RATE = 44'100;  ///< The recordings' own; the device converts to its rate.

    /// Null if there is no device. May be called on another thread than the window's, once that is open.
    static std::unique_ptr<SoundOutput> open(const std::filesystem::path& soundsDir);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    Mixer& mixer() { return mixer_; }
    /// Closes the device until the next play.
    void rest();
    /// Opens the device again after a rest, and answers whether it is open. The next play does it if nobody
    /// has; it may be done ahead on another thread while nothing else uses this.
    bool wake();
    bool awake() const { return device_ != 0; }

private:
    explicit SoundOutput(const std::filesystem::path& soundsDir);

    Mixer mixer_;
    std::uint32_t device_ = 0;  ///< The window library's number for it; 0 while closed.
};

}  // namespace fizzwick
