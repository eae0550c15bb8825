#pragma once

#include <atomic>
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
    /// The device has gone, as when its sound server quits. The mix goes on in its time, unheard.
    bool lost() const;
    /// Opens a device in place of one that was lost, and answers whether it could. It may be done on another
    /// thread while the game goes on with the mixer, which the lost device keeps mixing meanwhile.
    bool recover();

private:
    explicit SoundOutput(const std::filesystem::path& soundsDir);
    /// A device that plays out the mixer once unpaused, or 0.
    std::uint32_t openPaused();

    Mixer mixer_;
    std::atomic<std::uint32_t> device_ = 0;  ///< The window library's number for it; 0 while closed.
};

}  // namespace fizzwick
