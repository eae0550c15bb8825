/*
 * Plays one recording on one channel and lays pauses, repeats and fades over it. Each start goes
 * through `startChannel`, which opens the recording if need be and takes the first volume from the
 * mute flag and the fade. `stoppedAtMs_` keeps the place from which `_rePlay` goes on.
 * `sound_loop` walks a fade from tick to tick, and its caller must stop the sound when it returns
 * true.
 */
#include "framework/sound/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

constexpr int FADE_STEP_MS = 100;

int stepsOf(int fadeMs) {
    // 1000 ms gives 10 steps; anything under 200 ms gives one, so `volume` never divides by zero.
    return std::max(1, fadeMs / FADE_STEP_MS);
}

}  // namespace

double MySound::Fade::volume() const {
    // With `loudest` 0.8 and 3 of 10 steps done, a fade-in stands at 0.24 and a fade-out at 0.56.
    return loudest * (out ? steps - done : done) / steps;
}

MySound::MySound(SoundRow row) : row_(std::move(row)), stoppedAtMs_(row_.startMs) {
    if (row_.preload) load();
}

void MySound::_play(int fadeMs) {
    _stop();
    if (fadeMs > 0 && !muted_) fade_ = Fade{.loudest = row_.volume, .steps = stepsOf(fadeMs)};
    startFromTop();
}

void MySound::_stop() {
    if (channel_) stoppedAtMs_ = channel_->positionMs();
    channel_.reset();
    fade_.reset();
    paused_ = false;
    playsDone_ = 0;
}

void MySound::_stop_fade(int ms) {
    if (channel_) {
        // Starting from the present volume lets a fade-out take over from an unfinished fade-in
        // without a jump.
        fade_ = Fade{.out = true, .loudest = volume_, .steps = stepsOf(ms)};
    } else {
        // Without a channel the sound may be paused, and `_stop` clears that too, so `_rePlay`
        // cannot bring it back.
        _stop();
    }
}

void MySound::_chudan() {
    const auto running = fade_;
    // `_stop` clears the fade and the paused flag, so both are set again after it.
    _stop();
    paused_ = true;
    fade_ = running;
}

void MySound::_rePlay() {
    if (std::exchange(paused_, false)) startChannel(stoppedAtMs_);
}

void MySound::setMuted(bool muted) {
    muted_ = muted;
    setVolume(muted ? 0 : row_.volume);
}

bool MySound::sound_loop() {
    if (!channel_ || !fade_ || muted_) return false;
    // At 250 ms the step is 3, and further ticks up to 300 ms give 3 again and change nothing.
    const int step = static_cast<int>(std::ceil(channel_->positionMs() / FADE_STEP_MS));
    if (std::exchange(lastStep_, step) == step) return false;

    const bool ended = ++fade_->done >= fade_->steps;
    if (ended && fade_->out) return true;
    setVolume(fade_->volume());
    if (ended) fade_.reset();
    return false;
}

// A missing or broken recording is no reason to end someone's game: the sound stays silent, and the tools are
// told.
void MySound::load() {
    try {
        recording_ = runtime().ports.audio.open(row_.symbol);
    } catch (const SourceError& error) {
        broken_ = true;
        runtime().faulted.emit(error.what());
    }
}

void MySound::startFromTop() {
    if (!muted_) lastStep_ = 0;
    startChannel(row_.startMs);
}

void MySound::startChannel(double fromMs) {
    channel_.reset();
    if (!recording_ && !broken_) load();
    if (!recording_) return;
    // A sound that is resumed in mid-fade comes back at the volume the fade had reached.
    const double audible = fade_ ? fade_->volume() : row_.volume;
    volume_ = muted_ ? 0 : audible;
    try {
        channel_ = recording_->play(fromMs, volume_, [this] { onPlaybackComplete(); });
    } catch (const SourceError& error) {
        // Decoding may wait for the first play, so a damaged file can come to light only here.
        recording_.reset();
        broken_ = true;
        runtime().faulted.emit(error.what());
    }
}

void MySound::setVolume(double volume) {
    volume_ = volume;
    if (channel_) channel_->setGain(volume);
}

void MySound::onPlaybackComplete() {
    // With `plays` at 3, the first two completions start it again and the third releases the
    // channel.
    if (++playsDone_ < row_.plays) {
        startFromTop();
    } else {
        channel_.reset();
    }
}

}  // namespace fizzwick
