/*
 * Builds the list of sounds from a compact constant table that holds just what differs between
 * them. soundTable turns each Line into a SoundRow through rowOf, which reads the rest out of the
 * name: its prefix decides repetition, preloading and whether it is music, and what follows the
 * first underscore names the recording. So the prefix is part of a sound's behaviour, and renaming
 * a sound can change how it plays.
 */
#include "framework/sound/SoundTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "framework/sound/MySoundManager.h"
#include "framework/sound/SoundNames.h"

namespace fizzwick {
namespace {

using S = SoundNames;
using M = MySoundManager;

// The play count for loops and music. It is an ordinary number, not a special value such as 0 or
// -1: a loop of 2 seconds would run for 60000 seconds, over 16 hours, before using it up.
constexpr int UNTIL_STOPPED = 30000;

/// What is particular to a sound. The rest follows from its name.
struct Line {
    // The name and the recording are views that own no characters, so both must come from text
    // that lives as long as the table, such as literals or static constants.
    std::string_view name;
    double volume = M::VOLME_100;
    double startMs = 0;
    std::string_view recording;  ///< When it borrows another's.
};

// The order here is the order of the rows, and the array's size follows from the number of
// entries. Within an entry the fields must keep the order of Line (name, volume, startMs,
// recording), or the designated initializers do not compile. A recording is needed only when the
// name's own part is not the file to play: five Kasuri sounds share one, and SELOOP_Alert2_L
// borrows Alert2 at another volume.
constexpr std::array LINES{
    Line{.name = S::SE_Click, .volume = M::VOLME_50},
    Line{.name = S::SE_Select, .volume = M::VOLME_50},
    Line{.name = S::SE_Stamp, .volume = M::VOLME_250},
    Line{.name = S::SE_Item, .volume = M::VOLME_150},
    Line{.name = S::SE_Camera},
    Line{.name = S::SE_Kasuri1, .volume = M::VOLME_30, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri2, .volume = M::VOLME_30, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri3, .volume = M::VOLME_30, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri4, .volume = M::VOLME_30, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri5, .volume = M::VOLME_30, .recording = "Kasuri"},
    Line{.name = S::SE_Release, .volume = M::VOLME_200},
    Line{.name = S::SE_Shine},
    Line{.name = S::SE_Umbrella},
    Line{.name = S::SE_Eat},
    Line{.name = S::SE_Jan, .volume = M::VOLME_70},
    Line{.name = S::SE_Brake},
    Line{.name = S::SE_Clash},
    Line{.name = S::SE_Kachi},
    Line{.name = S::SE_GlassBreak},
    Line{.name = S::SE_TimeStop, .volume = M::VOLME_70},
    Line{.name = S::SE_Kick},
    Line{.name = S::SE_Mecha1},
    Line{.name = S::SE_Mecha2},
    Line{.name = S::SE_Boke},
    Line{.name = S::SE_Dokkiri},
    Line{.name = S::SE_RetroBtn1},
    Line{.name = S::SE_RetroBtn2},
    Line{.name = S::SE_Bush},
    Line{.name = S::SE_Bush2},
    Line{.name = S::SE_Shine2, .volume = M::VOLME_50},
    Line{.name = S::SE_RetroGameover},
    Line{.name = S::SE_RetroClear},
    Line{.name = S::SE_Step, .volume = M::VOLME_150},
    Line{.name = S::SE_RetroBuyo, .volume = M::VOLME_70},
    Line{.name = S::SE_RetroMagic, .volume = M::VOLME_70},
    Line{.name = S::SE_Incorrect, .volume = M::VOLME_150},
    Line{.name = S::SE_Correct},
    Line{.name = S::SE_Bomb},
    Line{.name = S::SE_Push, .volume = M::VOLME_50},
    Line{.name = S::SE_Paper, .volume = M::VOLME_50},
    Line{.name = S::SE_TodanaClose, .volume = M::VOLME_150},
    Line{.name = S::SE_TodanaOpen},
    Line{.name = S::SE_Curtain},
    Line{.name = S::SE_ReizouClose, .volume = M::VOLME_150},
    Line{.name = S::SE_ReizouOpen},
    Line{.name = S::SE_Window},
    Line{.name = S::SE_Saru},
    Line{.name = S::SE_Tori, .volume = M::VOLME_50},
    Line{.name = S::SE_Jump, .volume = M::VOLME_70},
    Line{.name = S::SE_Boyon, .volume = M::VOLME_70},
    Line{.name = S::SE_Metal, .volume = M::VOLME_70},
    Line{.name = S::SE_Metal2, .volume = M::VOLME_70},
    Line{.name = S::SE_Water, .volume = M::VOLME_70},
    Line{.name = S::SE_Water2, .volume = M::VOLME_70},
    Line{.name = S::SE_Tatebue, .volume = M::VOLME_70},
    Line{.name = S::SE_Tatebue2, .volume = M::VOLME_70, .recording = "Tatebue"},
    Line{.name = S::SE_Shock, .volume = M::VOLME_70},
    Line{.name = S::SE_Cat, .volume = M::VOLME_70},
    Line{.name = S::SE_Slap, .volume = M::VOLME_70},
    Line{.name = S::SE_Sisiodoshi, .volume = M::VOLME_50},
    Line{.name = S::SE_Bees, .volume = M::VOLME_50},
    Line{.name = S::SE_Bosu, .volume = M::VOLME_70},
    Line{.name = S::SE_Magic, .volume = M::VOLME_70},
    Line{.name = S::SE_Kuma},
    Line{.name = S::SE_Splay, .volume = M::VOLME_50},
    Line{.name = S::SE_Swing, .volume = M::VOLME_50},
    Line{.name = S::SE_Tane, .volume = M::VOLME_30},
    Line{.name = S::SE_Clash2, .volume = M::VOLME_70},
    Line{.name = S::SE_Suburi},
    Line{.name = S::SE_Suburi2},
    Line{.name = S::SE_Suburi3},
    Line{.name = S::SE_Ware, .volume = M::VOLME_150},
    Line{.name = S::SE_Aseri},
    Line{.name = S::SE_Alert, .volume = M::VOLME_30},
    Line{.name = S::SE_Egypt},
    Line{.name = S::SE_SlideDoor},
    Line{.name = S::SE_Open},
    Line{.name = S::SE_Piko},
    Line{.name = S::SE_Open2},
    Line{.name = S::SE_Switch},
    Line{.name = S::SE_Death},
    Line{.name = S::SE_SlideDoor2, .startMs = 300},
    Line{.name = S::SE_Shine3, .volume = M::VOLME_70},
    Line{.name = S::SE_Death2, .volume = M::VOLME_70},
    Line{.name = S::SE_Kitchen},
    Line{.name = S::SE_Kitchen2, .volume = M::VOLME_150},
    Line{.name = S::SE_Kurodenwa},
    Line{.name = S::SE_Water3},
    Line{.name = S::SE_Push2},
    Line{.name = S::SE_DoorOpen},
    Line{.name = S::SE_Water4, .volume = M::VOLME_50},
    Line{.name = S::SE_Bosu2},
    Line{.name = S::SE_VoiceAngry},
    Line{.name = S::SE_VoiceLaugh},
    Line{.name = S::SE_VoiceDeath},
    Line{.name = S::SE_EggCrash},
    Line{.name = S::SE_Horror, .volume = M::VOLME_50},
    Line{.name = S::SE_VoiceShock, .volume = M::VOLME_50},
    Line{.name = S::SE_Odokashi},
    Line{.name = S::SE_Koke},
    Line{.name = S::SE_Gacha1},
    Line{.name = S::SE_Gacha2, .volume = M::VOLME_30},
    Line{.name = S::SE_Gacha3},
    Line{.name = S::SE_Gacha4},
    Line{.name = S::SE_Coin},
    Line{.name = S::SE_KeyOpen, .volume = M::VOLME_250},
    Line{.name = S::SE_Shoot},
    Line{.name = S::SE_DoorGacha},
    Line{.name = S::SE_VoiceAngry2},
    Line{.name = S::SE_TekiMove, .volume = M::VOLME_70},
    Line{.name = S::SE_Buchi},
    Line{.name = S::SE_GachaYurashi},
    Line{.name = S::SELOOP_Rain},
    Line{.name = S::SELOOP_RetroGame, .volume = M::VOLME_70},
    Line{.name = S::SELOOP_Bees, .volume = M::VOLME_70},
    Line{.name = S::SELOOP_Sea, .volume = M::VOLME_30},
    Line{.name = S::SELOOP_Alert2, .volume = M::VOLME_30},
    Line{.name = S::SELOOP_Alert2_L, .volume = M::VOLME_70, .recording = "Alert2"},
    Line{.name = S::SELOOP_Jinari, .volume = M::VOLME_70, .startMs = 100},
    Line{.name = S::BGM_Main1, .startMs = 30},
    Line{.name = S::BGM_Main2, .startMs = 30},
};

// Expands one entry. The name "SE_Kasuri1" with the recording "Kasuri" gives the symbol
// "KasuriSound", played once and preloaded. The name "BGM_Main1" gives "Main1Sound", with 30000
// plays and no preloading.
SoundRow rowOf(const Line& line) {
    // Cuts at the first underscore only, so "SELOOP_Alert2_L" leaves "Alert2_L". A name without an
    // underscore stays whole, since npos + 1 wraps to 0.
    const std::string_view ownRecording = line.name.substr(line.name.find('_') + 1);
    const bool music = line.name.starts_with("BGM_");
    // The views are copied into strings, so a row does not depend on the table's text. The test
    // for "SE_" includes the underscore because "SELOOP_Rain" must fail it and get the long count.
    // A loop is not music, so it is preloaded like the short effects.
    return {.name = std::string(line.name),
            .symbol = std::string(line.recording.empty() ? ownRecording : line.recording) + "Sound",
            .music = music,
            .startMs = line.startMs,
            .plays = line.name.starts_with("SE_") ? 1 : UNTIL_STOPPED,
            .volume = line.volume,
            .preload = !music};
}

}  // namespace

// Makes a fresh list at each call, owned by the caller, so changing a row affects neither the
// table nor later calls.
std::vector<SoundRow> soundTable() {
    std::vector<SoundRow> rows;
    std::ranges::transform(LINES, std::back_inserter(rows), rowOf);
    return rows;
}

}  // namespace fizzwick
