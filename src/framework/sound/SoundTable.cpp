#include "framework/sound/SoundTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "framework/sound/SoundNames.h"

namespace fizzwick {
namespace {

using S = SoundNames;

constexpr int UNTIL_STOPPED = 30000;

/// What is particular to a sound. The rest follows from its name.
struct Line {
    std::string_view name;
    double volume = 1;
    double startMs = 0;
    std::string_view recording;  ///< When it borrows another's.
};

constexpr std::array LINES{
    Line{.name = S::SE_Click, .volume = 0.5},
    Line{.name = S::SE_Select, .volume = 0.5},
    Line{.name = S::SE_Stamp, .volume = 2.5},
    Line{.name = S::SE_Item, .volume = 1.5},
    Line{.name = S::SE_Camera},
    Line{.name = S::SE_Kasuri1, .volume = 0.3, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri2, .volume = 0.3, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri3, .volume = 0.3, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri4, .volume = 0.3, .recording = "Kasuri"},
    Line{.name = S::SE_Kasuri5, .volume = 0.3, .recording = "Kasuri"},
    Line{.name = S::SE_Release, .volume = 2},
    Line{.name = S::SE_Shine},
    Line{.name = S::SE_Umbrella},
    Line{.name = S::SE_Eat},
    Line{.name = S::SE_Jan, .volume = 0.7},
    Line{.name = S::SE_Brake},
    Line{.name = S::SE_Clash},
    Line{.name = S::SE_Kachi},
    Line{.name = S::SE_GlassBreak},
    Line{.name = S::SE_TimeStop, .volume = 0.7},
    Line{.name = S::SE_Kick},
    Line{.name = S::SE_Mecha1},
    Line{.name = S::SE_Mecha2},
    Line{.name = S::SE_Boke},
    Line{.name = S::SE_Dokkiri},
    Line{.name = S::SE_RetroBtn1},
    Line{.name = S::SE_RetroBtn2},
    Line{.name = S::SE_Bush},
    Line{.name = S::SE_Bush2},
    Line{.name = S::SE_Shine2, .volume = 0.5},
    Line{.name = S::SE_RetroGameover},
    Line{.name = S::SE_RetroClear},
    Line{.name = S::SE_Step, .volume = 1.5},
    Line{.name = S::SE_RetroBuyo, .volume = 0.7},
    Line{.name = S::SE_RetroMagic, .volume = 0.7},
    Line{.name = S::SE_Incorrect, .volume = 1.5},
    Line{.name = S::SE_Correct},
    Line{.name = S::SE_Bomb},
    Line{.name = S::SE_Push, .volume = 0.5},
    Line{.name = S::SE_Paper, .volume = 0.5},
    Line{.name = S::SE_TodanaClose, .volume = 1.5},
    Line{.name = S::SE_TodanaOpen},
    Line{.name = S::SE_Curtain},
    Line{.name = S::SE_ReizouClose, .volume = 1.5},
    Line{.name = S::SE_ReizouOpen},
    Line{.name = S::SE_Window},
    Line{.name = S::SE_Saru},
    Line{.name = S::SE_Tori, .volume = 0.5},
    Line{.name = S::SE_Jump, .volume = 0.7},
    Line{.name = S::SE_Boyon, .volume = 0.7},
    Line{.name = S::SE_Metal, .volume = 0.7},
    Line{.name = S::SE_Metal2, .volume = 0.7},
    Line{.name = S::SE_Water, .volume = 0.7},
    Line{.name = S::SE_Water2, .volume = 0.7},
    Line{.name = S::SE_Tatebue, .volume = 0.7},
    Line{.name = S::SE_Tatebue2, .volume = 0.7, .recording = "Tatebue"},
    Line{.name = S::SE_Shock, .volume = 0.7},
    Line{.name = S::SE_Cat, .volume = 0.7},
    Line{.name = S::SE_Slap, .volume = 0.7},
    Line{.name = S::SE_Sisiodoshi, .volume = 0.5},
    Line{.name = S::SE_Bees, .volume = 0.5},
    Line{.name = S::SE_Bosu, .volume = 0.7},
    Line{.name = S::SE_Magic, .volume = 0.7},
    Line{.name = S::SE_Kuma},
    Line{.name = S::SE_Splay, .volume = 0.5},
    Line{.name = S::SE_Swing, .volume = 0.5},
    Line{.name = S::SE_Tane, .volume = 0.3},
    Line{.name = S::SE_Clash2, .volume = 0.7},
    Line{.name = S::SE_Suburi},
    Line{.name = S::SE_Suburi2},
    Line{.name = S::SE_Suburi3},
    Line{.name = S::SE_Ware, .volume = 1.5},
    Line{.name = S::SE_Aseri},
    Line{.name = S::SE_Alert, .volume = 0.3},
    Line{.name = S::SE_Egypt},
    Line{.name = S::SE_SlideDoor},
    Line{.name = S::SE_Open},
    Line{.name = S::SE_Piko},
    Line{.name = S::SE_Open2},
    Line{.name = S::SE_Switch},
    Line{.name = S::SE_Death},
    Line{.name = S::SE_SlideDoor2, .startMs = 300},
    Line{.name = S::SE_Shine3, .volume = 0.7},
    Line{.name = S::SE_Death2, .volume = 0.7},
    Line{.name = S::SE_Kitchen},
    Line{.name = S::SE_Kitchen2, .volume = 1.5},
    Line{.name = S::SE_Kurodenwa},
    Line{.name = S::SE_Water3},
    Line{.name = S::SE_Push2},
    Line{.name = S::SE_DoorOpen},
    Line{.name = S::SE_Water4, .volume = 0.5},
    Line{.name = S::SE_Bosu2},
    Line{.name = S::SE_VoiceAngry},
    Line{.name = S::SE_VoiceLaugh},
    Line{.name = S::SE_VoiceDeath},
    Line{.name = S::SE_EggCrash},
    Line{.name = S::SE_Horror, .volume = 0.5},
    Line{.name = S::SE_VoiceShock, .volume = 0.5},
    Line{.name = S::SE_Odokashi},
    Line{.name = S::SE_Koke},
    Line{.name = S::SE_Gacha1},
    Line{.name = S::SE_Gacha2, .volume = 0.3},
    Line{.name = S::SE_Gacha3},
    Line{.name = S::SE_Gacha4},
    Line{.name = S::SE_Coin},
    Line{.name = S::SE_KeyOpen, .volume = 2.5},
    Line{.name = S::SE_Shoot},
    Line{.name = S::SE_DoorGacha},
    Line{.name = S::SE_VoiceAngry2},
    Line{.name = S::SE_TekiMove, .volume = 0.7},
    Line{.name = S::SE_Buchi},
    Line{.name = S::SE_GachaYurashi},
    Line{.name = S::SELOOP_Rain},
    Line{.name = S::SELOOP_RetroGame, .volume = 0.7},
    Line{.name = S::SELOOP_Bees, .volume = 0.7},
    Line{.name = S::SELOOP_Sea, .volume = 0.3},
    Line{.name = S::SELOOP_Alert2, .volume = 0.3},
    Line{.name = S::SELOOP_Alert2_L, .volume = 0.7, .recording = "Alert2"},
    Line{.name = S::SELOOP_Jinari, .volume = 0.7, .startMs = 100},
    Line{.name = S::BGM_Main1, .startMs = 30},
    Line{.name = S::BGM_Main2, .startMs = 30},
};

SoundRow rowOf(const Line& line) {
    const std::string_view ownRecording = line.name.substr(line.name.find('_') + 1);
    const bool music = line.name.starts_with("BGM_");
    return {.name = std::string(line.name),
            .symbol = std::string(line.recording.empty() ? ownRecording : line.recording) + "Sound",
            .music = music,
            .startMs = line.startMs,
            .plays = line.name.starts_with("SE_") ? 1 : UNTIL_STOPPED,
            .volume = line.volume,
            .preload = !music};
}

}  // namespace

std::vector<SoundRow> soundTable() {
    std::vector<SoundRow> rows;
    std::ranges::transform(LINES, std::back_inserter(rows), rowOf);
    return rows;
}

}  // namespace fizzwick
