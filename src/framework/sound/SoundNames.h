/*
 * Gives each sound a constant whose text is the key that `MySoundManager` looks up. The compiler
 * checks only the constant, not that the sound table has a row for it; a name without a row plays
 * nothing and is reported. The order of the constants plays no part in a lookup. Effects and music
 * are looked up in separate tables, so a `BGM_` name given to `playSE` compiles but finds no
 * effect, unless an effect row bears that name too.
 */
#pragma once

namespace fizzwick {

/// The name of every sound, so that a slip of the pen does not compile.
struct SoundNames {
    // Effects that play once.
    static constexpr const char* SE_Click = "SE_Click";
    // Here and below, the text repeats the identifier. Two constants with the same text would
    // compile and reach the same sound.
    static constexpr const char* SE_Select = "SE_Select";
    static constexpr const char* SE_Stamp = "SE_Stamp";
    static constexpr const char* SE_Item = "SE_Item";
    static constexpr const char* SE_Camera = "SE_Camera";
    // Lookups need the whole name, number included: these are five separate keys, and "SE_Kasuri"
    // alone is none of them.
    static constexpr const char* SE_Kasuri1 = "SE_Kasuri1";
    static constexpr const char* SE_Kasuri2 = "SE_Kasuri2";
    static constexpr const char* SE_Kasuri3 = "SE_Kasuri3";
    static constexpr const char* SE_Kasuri4 = "SE_Kasuri4";
    static constexpr const char* SE_Kasuri5 = "SE_Kasuri5";
    static constexpr const char* SE_Release = "SE_Release";
    static constexpr const char* SE_Shine = "SE_Shine";
    static constexpr const char* SE_Umbrella = "SE_Umbrella";
    static constexpr const char* SE_Eat = "SE_Eat";
    static constexpr const char* SE_Jan = "SE_Jan";
    static constexpr const char* SE_Brake = "SE_Brake";
    static constexpr const char* SE_Clash = "SE_Clash";
    static constexpr const char* SE_Kachi = "SE_Kachi";
    static constexpr const char* SE_GlassBreak = "SE_GlassBreak";
    static constexpr const char* SE_TimeStop = "SE_TimeStop";
    static constexpr const char* SE_Kick = "SE_Kick";
    static constexpr const char* SE_Mecha1 = "SE_Mecha1";
    static constexpr const char* SE_Mecha2 = "SE_Mecha2";
    static constexpr const char* SE_Boke = "SE_Boke";
    static constexpr const char* SE_Dokkiri = "SE_Dokkiri";
    static constexpr const char* SE_RetroBtn1 = "SE_RetroBtn1";
    static constexpr const char* SE_RetroBtn2 = "SE_RetroBtn2";
    static constexpr const char* SE_Bush = "SE_Bush";
    // Here the name without a number counts as the first: there is no `SE_Bush1`, unlike the
    // `SE_Mecha1` and `SE_RetroBtn1` series.
    static constexpr const char* SE_Bush2 = "SE_Bush2";
    static constexpr const char* SE_Shine2 = "SE_Shine2";
    static constexpr const char* SE_RetroGameover = "SE_RetroGameover";
    static constexpr const char* SE_RetroClear = "SE_RetroClear";
    static constexpr const char* SE_Step = "SE_Step";
    static constexpr const char* SE_RetroBuyo = "SE_RetroBuyo";
    static constexpr const char* SE_RetroMagic = "SE_RetroMagic";
    static constexpr const char* SE_Incorrect = "SE_Incorrect";
    static constexpr const char* SE_Correct = "SE_Correct";
    static constexpr const char* SE_Bomb = "SE_Bomb";
    static constexpr const char* SE_Push = "SE_Push";
    static constexpr const char* SE_Paper = "SE_Paper";
    static constexpr const char* SE_TodanaClose = "SE_TodanaClose";
    static constexpr const char* SE_TodanaOpen = "SE_TodanaOpen";
    static constexpr const char* SE_Curtain = "SE_Curtain";
    static constexpr const char* SE_ReizouClose = "SE_ReizouClose";
    static constexpr const char* SE_ReizouOpen = "SE_ReizouOpen";
    static constexpr const char* SE_Window = "SE_Window";
    static constexpr const char* SE_Saru = "SE_Saru";
    static constexpr const char* SE_Tori = "SE_Tori";
    static constexpr const char* SE_Jump = "SE_Jump";
    static constexpr const char* SE_Boyon = "SE_Boyon";
    static constexpr const char* SE_Metal = "SE_Metal";
    static constexpr const char* SE_Metal2 = "SE_Metal2";
    static constexpr const char* SE_Water = "SE_Water";
    static constexpr const char* SE_Water2 = "SE_Water2";
    static constexpr const char* SE_Tatebue = "SE_Tatebue";
    static constexpr const char* SE_Tatebue2 = "SE_Tatebue2";
    static constexpr const char* SE_Shock = "SE_Shock";
    static constexpr const char* SE_Cat = "SE_Cat";
    static constexpr const char* SE_Slap = "SE_Slap";
    static constexpr const char* SE_Sisiodoshi = "SE_Sisiodoshi";
    static constexpr const char* SE_Bees = "SE_Bees";
    static constexpr const char* SE_Bosu = "SE_Bosu";
    static constexpr const char* SE_Magic = "SE_Magic";
    static constexpr const char* SE_Kuma = "SE_Kuma";
    static constexpr const char* SE_Splay = "SE_Splay";
    static constexpr const char* SE_Swing = "SE_Swing";
    static constexpr const char* SE_Tane = "SE_Tane";
    static constexpr const char* SE_Clash2 = "SE_Clash2";
    static constexpr const char* SE_Suburi = "SE_Suburi";
    static constexpr const char* SE_Suburi2 = "SE_Suburi2";
    static constexpr const char* SE_Suburi3 = "SE_Suburi3";
    static constexpr const char* SE_Ware = "SE_Ware";
    static constexpr const char* SE_Aseri = "SE_Aseri";
    static constexpr const char* SE_Alert = "SE_Alert";
    static constexpr const char* SE_Egypt = "SE_Egypt";
    static constexpr const char* SE_SlideDoor = "SE_SlideDoor";
    static constexpr const char* SE_Open = "SE_Open";
    static constexpr const char* SE_Piko = "SE_Piko";
    static constexpr const char* SE_Open2 = "SE_Open2";
    static constexpr const char* SE_Switch = "SE_Switch";
    static constexpr const char* SE_Death = "SE_Death";
    static constexpr const char* SE_SlideDoor2 = "SE_SlideDoor2";
    static constexpr const char* SE_Shine3 = "SE_Shine3";
    static constexpr const char* SE_Death2 = "SE_Death2";
    static constexpr const char* SE_Kitchen = "SE_Kitchen";
    static constexpr const char* SE_Kitchen2 = "SE_Kitchen2";
    static constexpr const char* SE_Kurodenwa = "SE_Kurodenwa";
    static constexpr const char* SE_Water3 = "SE_Water3";
    static constexpr const char* SE_Push2 = "SE_Push2";
    static constexpr const char* SE_DoorOpen = "SE_DoorOpen";
    // Numbered names need not stand together: `SE_Water` and `SE_Water2` come much earlier and
    // `SE_Water3` a little before this. Look through the whole struct for the next free number;
    // declaring the same constant twice does not compile.
    static constexpr const char* SE_Water4 = "SE_Water4";
    static constexpr const char* SE_Bosu2 = "SE_Bosu2";
    static constexpr const char* SE_VoiceAngry = "SE_VoiceAngry";
    static constexpr const char* SE_VoiceLaugh = "SE_VoiceLaugh";
    static constexpr const char* SE_VoiceDeath = "SE_VoiceDeath";
    static constexpr const char* SE_EggCrash = "SE_EggCrash";
    static constexpr const char* SE_Horror = "SE_Horror";
    static constexpr const char* SE_VoiceShock = "SE_VoiceShock";
    static constexpr const char* SE_Odokashi = "SE_Odokashi";
    static constexpr const char* SE_Koke = "SE_Koke";
    static constexpr const char* SE_Gacha1 = "SE_Gacha1";
    static constexpr const char* SE_Gacha2 = "SE_Gacha2";
    static constexpr const char* SE_Gacha3 = "SE_Gacha3";
    static constexpr const char* SE_Gacha4 = "SE_Gacha4";
    static constexpr const char* SE_Coin = "SE_Coin";
    static constexpr const char* SE_KeyOpen = "SE_KeyOpen";
    static constexpr const char* SE_Shoot = "SE_Shoot";
    static constexpr const char* SE_DoorGacha = "SE_DoorGacha";
    static constexpr const char* SE_VoiceAngry2 = "SE_VoiceAngry2";
    static constexpr const char* SE_TekiMove = "SE_TekiMove";
    static constexpr const char* SE_Buchi = "SE_Buchi";
    static constexpr const char* SE_GachaYurashi = "SE_GachaYurashi";

    // Effects that repeat until they are stopped.
    static constexpr const char* SELOOP_Rain = "SELOOP_Rain";
    // The prefix has no effect in the engine. `MySound::repeats` goes by the `plays` of the
    // sound's row, which must be above 1 for `stopSEOnce` to leave the sound alone.
    static constexpr const char* SELOOP_RetroGame = "SELOOP_RetroGame";
    // This is a different key from `SE_Bees`, so stopping one does not stop the other.
    static constexpr const char* SELOOP_Bees = "SELOOP_Bees";
    static constexpr const char* SELOOP_Sea = "SELOOP_Sea";
    static constexpr const char* SELOOP_Alert2 = "SELOOP_Alert2";
    // As with the numbered names, the suffix makes this a sound apart from `SELOOP_Alert2`, and
    // each has to be stopped by its own name.
    static constexpr const char* SELOOP_Alert2_L = "SELOOP_Alert2_L";
    static constexpr const char* SELOOP_Jinari = "SELOOP_Jinari";

    // Music.
    static constexpr const char* BGM_Main1 = "BGM_Main1";
    // Only one piece of music is current at a time, so playing this one stops `BGM_Main1`, while
    // asking for it again changes nothing as long as it is current.
    static constexpr const char* BGM_Main2 = "BGM_Main2";
};

}  // namespace fizzwick
