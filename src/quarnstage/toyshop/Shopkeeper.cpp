/*
 * Plays a looping timetable of looks and feints. Each tick first lets the timetable begin an act,
 * then advances the one under way until its length in `MANNERS` is reached and rest follows. Only
 * a stare sets the flag behind `isLive`; the warning before it and the feints leave it false.
 */
#include "quarnstage/toyshop/Shopkeeper.h"

#include <array>

#include "framework/Main.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

namespace {

using enum Shopkeeper::Act;

constexpr int OYAJI_KANSHI_YOKOKU_CNT = 16;
constexpr int OYAJI_KANSHI_CNT_MAX = 36;
constexpr int OYAJI_FAINT_CNT_MAX = 12;
constexpr int OYAJI_FAINT2_CNT_MAX = 48;
constexpr int OYAJI_TIMING_LOOP_MAX = 1440;

struct Entry {
    int second;
    Shopkeeper::Act act;
};

// Watches a second apart run together into one long stare.
constexpr auto oyajiTimingArray = std::to_array<Entry>({
    {3, Watch},  {8, Watch},      {9, Watch},  {10, Watch}, {13, Watch}, {15, Feint}, {17, Watch},
    {20, Watch}, {21, Watch},     {22, Watch}, {23, Watch}, {27, Watch}, {30, Feint}, {32, Watch},
    {35, Watch}, {40, LongFeint}, {45, Feint}, {46, Watch}, {48, Watch}, {52, Feint}, {55, Watch},
});

struct Manner {
    const char* label;
    int ticks;
};

/// In the order of `Act`.
constexpr auto MANNERS = std::to_array<Manner>({
    {"FRAME_DEFAULT", 0},
    {"FRAME_YOKOKU", OYAJI_KANSHI_CNT_MAX},
    {"FRAME_FAINT", OYAJI_FAINT_CNT_MAX},
    {"FRAME_FAINT2", OYAJI_FAINT2_CNT_MAX},
});

const Manner& mannerOf(Shopkeeper::Act act) {
    return MANNERS.at(static_cast<std::size_t>(act));
}

}  // namespace

void Shopkeeper::tick() {
    followSchedule();
    if (oyajiStat == Rest) return;
    // A lone watch warns while the count is 0 to 16, is live from 17 to 35, and ends at 36.
    if (oyajiActCnt == mannerOf(oyajiStat).ticks) {
        begin(Rest);
        return;
    }
    if (oyajiStat == Watch && oyajiActCnt > OYAJI_KANSHI_YOKOKU_CNT) stare();
    ++oyajiActCnt;
}

void Shopkeeper::followSchedule() {
    for (const auto& [second, act] : oyajiTimingArray) {
        if (second * Main::DEFALT_FPS == oyajiTimingLoopCnt) begin(act);
    }
    oyajiTimingLoopCnt = oyajiTimingLoopCnt < OYAJI_TIMING_LOOP_MAX ? oyajiTimingLoopCnt + 1 : 0;
}

void Shopkeeper::begin(Act act) {
    oyajiActCnt = 0;
    coin_mc3.hide();
    // A watch that begins during another stares at once, without a new warning, and its count
    // starts again from 0.
    if (act == Watch && oyajiStat == Watch) {
        stare();
        return;
    }
    oyajiStat = act;
    oyajiKanshiFlg = false;
    oyaji_mc.gotoAndStop(mannerOf(act).label);
}

void Shopkeeper::stare() {
    oyajiKanshiFlg = true;
    oyaji_mc.gotoAndStop("FRAME_KANSHI");
}

}  // namespace fizzwick
