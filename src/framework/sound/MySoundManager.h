#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/sound/MySound.h"
#include "runtime/core/Signal.h"

namespace fizzwick {

/// The sound engine: named effects, named music, and the one music that is current.
/// A name that it does not know plays nothing and is reported through `Runtime::faulted`.
class MySoundManager {
public:
    /// Volumes by hundredths, as the sound table writes them.
    static constexpr double VOLME_0 = 0.0;
    static constexpr double VOLME_10 = 0.1;
    static constexpr double VOLME_20 = 0.2;
    static constexpr double VOLME_30 = 0.3;
    static constexpr double VOLME_40 = 0.4;
    static constexpr double VOLME_50 = 0.5;
    static constexpr double VOLME_60 = 0.6;
    static constexpr double VOLME_70 = 0.7;
    static constexpr double VOLME_80 = 0.8;
    static constexpr double VOLME_90 = 0.9;
    static constexpr double VOLME_100 = 1.0;
    static constexpr double VOLME_110 = 1.1;
    static constexpr double VOLME_120 = 1.2;
    static constexpr double VOLME_130 = 1.3;
    static constexpr double VOLME_140 = 1.4;
    static constexpr double VOLME_150 = 1.5;
    static constexpr double VOLME_160 = 1.6;
    static constexpr double VOLME_170 = 1.7;
    static constexpr double VOLME_180 = 1.8;
    static constexpr double VOLME_190 = 1.9;
    static constexpr double VOLME_200 = 2.0;
    static constexpr double VOLME_210 = 2.1;
    static constexpr double VOLME_220 = 2.2;
    static constexpr double VOLME_230 = 2.3;
    static constexpr double VOLME_240 = 2.4;
    static constexpr double VOLME_250 = 2.5;
    static constexpr double MAX_VOLUME = VOLME_250;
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
    /// All but the effects that repeat, which stay as they are, paused or not.
    void stopSEOnce();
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
