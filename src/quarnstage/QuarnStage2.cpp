/*
 * Plays out a single collision whose actors are chosen beforehand. A dragged tenant is stood in
 * butsukari_area, the susumu button freezes that choice and starts the collision clips, and the
 * calls registered in _start then bring the card and the aftermath. The choice lives in standIn,
 * which picks a row of the table below; only the kind of pie is asked for separately. Until the
 * button is pressed the tenant can be taken back and another put there.
 */
#include "quarnstage/QuarnStage2.h"

namespace fizzwick {

namespace {

enum Card { LandladyDodges, CreamPie, ChocolatePie, LesserEvil, CarriedOff, Matchmaker };

/// The clips that act an ending, and its card.
struct Ending {
    std::string_view figure;
    std::string_view hero;
    std::string_view girl;
    Card card;
};

/// Left to himself, the hero walks into the girl.
constexpr std::string_view HERO_ALONE = "sh_butsukari";

/// By the room of whoever stands in her way; the last is for nobody.
constexpr std::array<Ending, 5> ENDINGS{{
    {"ooya_butsukari_mc", HERO_ALONE, "dekami_korobi_hore", LandladyDodges},
    {"busamen_butsukari_mc", "sh_butsukari4", "dekami_korobi_hore", LesserEvil},
    {"onesan_butsukari_mc", "sh_butsukari3", "dekami_korobi", CreamPie},
    {"ikemen_butsukari_mc", "sh_butsukari2", "dekami_korobi_hore2", Matchmaker},
    {{}, HERO_ALONE, "dekami_korobi_hore", CarriedOff},
}};

}  // namespace

void QuarnStage2::_start() {
    ApartmentHouse::_start();
    for (const Room tenant : {Ooya, Busamen, Onesan, Ikemen}) {
        onTap(child(ENDINGS[tenant].figure), [this, tenant] { takeBack(tenant); });
    }
    onTap(susumu_btn, &QuarnStage2::_susumu_btn);

    onCall("butsukari", [this] { butsukari(); });
    onCall("onesan_throwPie", [this] { onesan_throwPie(); });
    onCall("toClear", [this] { startClip("sh_quarn"); });
    onCall("toGameOver1", [this] { toGameOver1(); });
    onCall("toGameOver2", [this] { toGameOver2(); });
}

bool QuarnStage2::accept(const Drop& drop) {
    if (ApartmentHouse::accept(drop)) return true;
    // Once she is running, a newcomer would leave the ending without its actors.
    if (susumuFlg || standIn != Vacant || !drop.on(butsukari_area)) return false;
    // A drop that is no tenant is refused before anything changes, so standIn stays Vacant and the
    // area stays in view.
    const std::optional<Room> tenant = tenantOf(drop);
    if (!tenant) return false;

    standIn = *tenant;
    Clip& figure = child(ENDINGS[standIn].figure);
    figure.show();
    if (standIn == Onesan) figure.child("_in").gotoAndStop(pie());
    butsukari_area.hide();
    return true;
}

void QuarnStage2::takeBack(Room tenant) {
    // pickUp is tried last, so nothing is picked up once the ending runs or when this tenant is
    // not the one standing there. If it fails, the tenant keeps the place.
    if (susumuFlg || standIn != tenant || !pickUp(child(ENDINGS[tenant].figure), itemOf(tenant))) return;
    standIn = Vacant;
    butsukari_area.show();
}

void QuarnStage2::_susumu_btn() {
    if (susumuFlg) return;
    susumuFlg = true;
    playSE(SE_Select);
    susumu_btn.hide();
    butsukari_area.hide();
    scene.moveStage(0);  // The button can be caught while the view is sliding away.
    scene.lockStageMove();
    scene.delCtrl();

    const Ending& ending = ENDINGS[standIn];
    if (standIn != Vacant) startClip(ending.figure);
    // Hiding comes before the start below, because for Ooya and for nobody ending.hero is this
    // same clip; the other way round would hide the clip just started.
    child(HERO_ALONE).hide();
    startClip(ending.hero);
    startClip("dekami_butsukari");
}

void QuarnStage2::butsukari() {
    const Ending& ending = ENDINGS[standIn];
    playSE(SE_Kick);
    startClip("butsukari_eff");
    startClip(ending.girl);
    if (ending.hero == HERO_ALONE) startClip("sh_korobi");
    // The row for Onesan holds CreamPie (1). The chocolate pie is the one result the table cannot
    // express, so it is replaced by ChocolatePie (2) here.
    winCard(standIn == Onesan && hasChocolatePie() ? ChocolatePie : ending.card);
}

void QuarnStage2::onesan_throwPie() {
    child("pie_mc._in").gotoAndStop(pie());
    startClip("pie_mc");
}

void QuarnStage2::toGameOver1() {
    if (standIn == Ikemen) return;
    // Covers the falls of every ending that gets this far without a pie: sh_korobi for Ooya or
    // nobody, sh_butsukari4 for Busamen, and the girl's clip that these three share.
    for (const char* clip : {"sh_korobi", "sh_butsukari4", "dekami_korobi_hore"}) child(clip).hide();
    startClip("gameover_mc1");
}

void QuarnStage2::toGameOver2() {
    const Clip& hero = child("sh_butsukari3");
    hero.child(hasChocolatePie() ? "chocopie_mc" : "pie_mc").show();
    hero.child("_in").hide();
    playSE(SE_EggCrash);
}

}  // namespace fizzwick
