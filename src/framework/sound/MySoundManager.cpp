/*
 * Finds sounds by name in two tables, music and effects, and passes requests on to them. Music is
 * played through `nowBGM_`, which points into its table; a `std::map` keeps its entries in place,
 * so adding sounds does not upset that pointer. Effects play independently of one another. The
 * tick moves only the current music's fade, and stops the music when a fade-out ends.
 */
#include "framework/sound/MySoundManager.h"

#include <algorithm>
#include <utility>

#include "runtime/Runtime.h"

namespace fizzwick {

MySoundManager::MySoundManager()
    : tick_(runtime().ticked.connect([this] {
          if (nowBGM_ != nullptr && nowBGM_->sound_loop()) stopBGM();
      })) {}

void MySoundManager::playFadeBGM(std::string_view name, int ms) {
    MySound* music = find(music_, name);
    // An unknown name returns before `stopBGM`, so the music that is playing goes on.
    if (music == nullptr || music == nowBGM_) return;
    stopBGM();
    nowBGM_ = music;
    music->_play(ms);
}

void MySoundManager::stopBGM() {
    if (MySound* music = std::exchange(nowBGM_, nullptr)) music->_stop();
}

void MySoundManager::stopFadeBGM(int ms) {
    if (nowBGM_ == nullptr) return;
    nowBGM_->_stop_fade(ms);
    // Paused music has nothing to fade, and is over at once.
    if (!nowBGM_->isPlaying()) nowBGM_ = nullptr;
}

void MySoundManager::chudanBGM() {
    if (nowBGM_ != nullptr) nowBGM_->_chudan();
}

void MySoundManager::rePlayBGM() {
    if (nowBGM_ != nullptr) nowBGM_->_rePlay();
}

void MySoundManager::playSE(std::string_view name) {
    if (MySound* effect = find(effects_, name)) effect->_play();
}

void MySoundManager::stopSE(std::string_view name) {
    if (MySound* effect = find(effects_, name)) effect->_stop();
}

void MySoundManager::stopSEAll() {
    for (auto& [name, effect] : effects_) effect._stop();
}

void MySoundManager::stopSEOnce() {
    for (auto& [name, effect] : effects_) {
        if (!effect.repeats()) effect._stop();
    }
}

void MySoundManager::chudanSEAll() {
    for (auto& [name, effect] : effects_) {
        // The check is needed because `_chudan` marks even an idle sound as paused, and
        // `rePlaySEAll` would then start it.
        if (effect.isPlaying()) effect._chudan();
    }
}

void MySoundManager::rePlaySEAll() {
    for (auto& [name, effect] : effects_) effect._rePlay();
}

void MySoundManager::add(Table& table, SoundRow row) {
    if (row.name.empty()) return;
    row.volume = std::min(row.volume, MAX_VOLUME);
    row.plays = std::max(row.plays, 1);
    // The sound is built in place because `MySound` cannot be copied, and only if the name is new,
    // so a repeated row opens no recording. By then a volume of 3.0 has become 2.5, and 0 plays
    // have become 1.
    table.try_emplace(row.name, row);
}

MySound* MySoundManager::find(Table& table, std::string_view name) {
    // `std::less<>` lets the map compare a `string_view` directly, without building a string for
    // each lookup.
    if (const auto found = table.find(name); found != table.end()) return &found->second;
    runtime().faulted.emit("there is no sound named " + std::string(name));
    return nullptr;
}

void MySoundManager::muteAll(Table& table, bool muted) {
    for (auto& [name, sound] : table) sound.setMuted(muted);
}

}  // namespace fizzwick
