#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/sound/MySound.h"
#include "runtime/core/Signal.h"

namespace fizzwick {

/// The sound engine: named effects, named music, and the one music that is current.
/// A name that it does not know plays nothing and is reported through `Runtime::cueFailed`.
class MySoundManager {
public:
    static constexpr double MAX_VOLUME = 2.5;
    static constexpr int DEFAULT_FADE_MS = 1000;

    MySoundManager();
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    /// An empty name is ignored, and so is one that is taken.
    void addSE(const SoundRow& row) { add(effects_, row); }
    void addBGM(const SoundRow& row) { add(music_, row); }

    /// Nothing happens if that music is current, even while it is paused or fading out.
    void playBGM(std::string_view name) { playFadeBGM(name, 0); }
    void playFadeBGM(std::string_view name, int ms = DEFAULT_FADE_MS);
    void stopBGM();
    /// The music stays current until it has faded out.
    void stopFadeBGM(int ms = DEFAULT_FADE_MS);
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM() { muteAll(music_, true); }
    void volOnBGM() { muteAll(music_, false); }

    /// An effect that is playing starts again.
    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE() { muteAll(effects_, true); }
    void volOnSE() { muteAll(effects_, false); }

private:
    using Table = std::map<std::string, MySound, std::less<>>;

    static void add(Table& table, SoundRow row);
    static MySound* find(Table& table, std::string_view name);
    static void muteAll(Table& table, bool muted);

    Table music_;
    Table effects_;
    MySound* nowBGM_ = nullptr;
    Connection tick_;
};

}  // namespace fizzwick
