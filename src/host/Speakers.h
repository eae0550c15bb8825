#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "headless/SilentAudio.h"
#include "host/SoundOutput.h"

namespace fizzwick {

/// The computer's sound output, or silence if it has none. It keeps the start quick: the device opens in the
/// background, and a recording is decoded at its first play. Make it once the window is open: the window
/// library, which plays the sound too, is not to be started from two threads at once.
class Speakers final : public Audio {
public:
    using Opener = std::function<std::unique_ptr<SoundOutput>(const std::filesystem::path& soundsDir)>;
    using Waker = std::function<bool(SoundOutput&)>;
    using LossCheck = std::function<bool(const SoundOutput&)>;

    /// `openDevice` runs on a thread of its own, and so does `wakeDevice` at the first play after a rest, or
    /// `openDevice` again if there was no device. The sounds that come first wait for either a moment; after
    /// that, until it returns, they play in silence. Without a device they are silent until the next rest.
    /// A device that `isLost` while the game plays is replaced by `recoverDevice`, also on a thread of its
    /// own.
    Speakers(const Clock& clock, const std::filesystem::path& soundsDir,
             Opener openDevice = SoundOutput::open, Waker wakeDevice = &SoundOutput::wake,
             Waker recoverDevice = &SoundOutput::recover, LossCheck isLost = &SoundOutput::lost);
    /// Lets the device go, but waits only a moment for it to close.
    ~Speakers() override;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    std::unique_ptr<Recording> open(const std::string& symbol) override;
    void poll() override;

    /// Something is playing or a device is opening, so it needs polling.
    bool busy() const;
    /// Uses no CPU until the next play.
    void rest();

private:
    class LazyRecording;
    struct Handover;
    class Channel;

    /// Decoded recordings by symbol, the last played first. All of them at once would outweigh the pictures.
    using Recent = std::list<std::pair<std::string, std::unique_ptr<Recording>>>;

    Recording& decoded(const std::string& symbol);
    /// The device once it has opened or woken, else silence.
    Audio& output();
    /// After a rest, wakes the device, or opens one, away from the game's thread: a sound server may take its
    /// time. The first sounds after a pause wait for it a moment.
    void wake(bool patient = true);
    /// Replaces a device that was lost while the game plays, or wakes one that did not, away from the game's
    /// thread.
    void recover();
    bool heard() const { return device_ != nullptr && device_->awake(); }

    std::filesystem::path soundsDir_;
    /// How long the game may wait for the device at its first sounds.
    static constexpr std::chrono::milliseconds OPENING_PATIENCE{1500};
    /// How long the end of the game may wait for the device to close.
    static constexpr std::chrono::milliseconds CLOSING_PATIENCE{500};
    /// How often a lost device is looked for again.
    static constexpr std::int64_t RECOVERY_INTERVAL_MS = 2000;

    const Clock& clock_;
    Opener openDevice_;
    Waker wakeDevice_;
    Waker recoverDevice_;
    LossCheck isLost_;
    /// The device while it opens, wakes or closes; it comes back null if there is none.
    std::future<std::unique_ptr<SoundOutput>> opening_;
    std::chrono::steady_clock::time_point patientUntil_;
    std::unique_ptr<SoundOutput> device_;
    /// Whether a device took the place of the lost `device_`, which it works on meanwhile.
    std::future<bool> recovering_;
    std::optional<std::int64_t> retryAtMs_;  ///< When a lost or sleeping device is next looked for.
    bool resting_ = false;
    bool closing_ = false;  ///< What `opening_` does is close the device for a rest.
    bool toldOfSilence_ = false;
    SilentAudio silence_;
    Recent tunes_;
    Recent effects_;
    std::vector<std::weak_ptr<Handover>> handovers_;  ///< Plays begun while no device is heard.
};

}  // namespace fizzwick
