#pragma once

#include <string>
#include <vector>

namespace fizzwick {

/// One named sound: which recording it plays, and how.
struct SoundRow {
    std::string name;
    std::string symbol;  ///< The recording is `assets/sounds/<symbol>.ogg`.
    bool music = false;
    double startMs = 0;  ///< Skipped at every play and repetition.
    int plays = 1;
    double volume = 1;
    bool preload = false;
};

/// Every sound of the game.
std::vector<SoundRow> soundTable();

}  // namespace fizzwick
