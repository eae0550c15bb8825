/*
 * Takes a batch from bowl to cookies, with cookStat deciding which drops count at each stage.
 * Pours fill the bowl, and the stage's clips report back through the four named calls, which move
 * the batch on to the board and the tray. The sauce and chocolate pen flags are kept apart from
 * the stage, so the kind of cookie is worked out from them whenever it is needed. Finished cookies
 * can be taken and laid back on the table.
 */
#include "quarnstage/Baking.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fizzwick {

namespace {

struct ItemClip {
    std::string_view item;
    std::string_view clip;
};

constexpr std::array<ItemClip, 5> POURS{{
    {"MILK", "milk_add_mc"},
    {"BUTTER", "butter_add_mc"},
    {"EGG", "egg_add_mc"},
    {"SUGAR", "sugar_add_mc"},
    {"KOMUGIKO", "komugiko_add_mc"},
}};
constexpr std::array<ItemClip, 2> DOUGHS{{
    {"NAMA_COOKIES", "kiji_mc"},
    {"NAMA_COOKIES_TABASCO", "kiji_mc2"},
}};
constexpr std::array<ItemClip, 4> COOKIES{{
    {"COOKIES", "cookie_mc"},
    {"DECOCOOKIES", "cookie_deco_mc"},
    {"KARACOOKIES", "karaCookie_mc"},
    {"KARADECOCOOKIES", "karaCookie_deco_mc"},
}};

bool isOneOf(const Drop& drop, const auto& table) {
    return std::ranges::any_of(table, [&drop](const ItemClip& row) { return drop.is(row.item); });
}

}  // namespace

Baking::Baking(Clip& stage, Give give) : stage_(stage), give_(std::move(give)) {
    kiji_mc.hide();
    kiji_mc2.hide();
    stage.child("teppan_mc").hide();
    layOut({});
    stage.onCall("checkKiji", [this] { checkKiji(); });
    stage.onCall("setKiji", [this] { setKiji(false); });
    stage.onCall("setKiji2", [this] { setKiji(true); });
    stage.onCall("setCookie", [this] { setCookie(); });
}

void Baking::forEachProduct(const std::function<void(Clip&, std::function<void()>)>& listen) {
    for (const ItemClip& dough : DOUGHS) {
        listen(stage_.child(dough.clip), [this, dough] {
            if (!give_(dough.item)) return;
            // Tells a setKiji call that is still to come that this dough is already in the panel.
            namaCookiesGetFlg = true;
            stage_.child(dough.clip).hide();
        });
    }
    for (const ItemClip& cookies : COOKIES) {
        listen(stage_.child(cookies.clip), [this] {
            // The kind is worked out at the tap, not read from the clip, so cookies taken while
            // the sauce still falls are already the hot ones.
            if (!give_(cookieKind())) return;
            cookStat = CookStat::End;
            layOut({});
        });
    }
}

bool Baking::accept(const Drop& drop) {
    // Sauce is settled here whatever the answer, and never reaches the bowl or table checks below.
    if (drop.is("TABASCO")) return addHotSauce(drop);
    if (isOneOf(drop, DOUGHS) && drop.on(stage_.child("danro_mc"))) {
        bake();
        return true;
    }
    if (cookStat == CookStat::Baked && drop.is("CHOCOPEN", table_mc2)) {
        chocopenUseFlg = true;
        setCookie();
        return true;
    }
    return addToBowl(drop) || putBack(drop);
}

bool Baking::addToBowl(const Drop& drop) {
    if (cookStat != CookStat::Bowl || !drop.on(bowl_mc)) return false;
    const auto* pour = std::ranges::find(POURS, drop.item, &ItemClip::item);
    if (pour == POURS.end()) return false;
    start(pour->clip);
    // A set, so a second egg plays its pour again but brings the bowl no nearer to five.
    inBowl_.insert(drop.item);
    if (drop.is("KOMUGIKO")) mix();
    return true;
}

// The stage of the batch picks the place where sauce is taken: bowl, board or tray. On the board
// the dough must still be lying there.
bool Baking::addHotSauce(const Drop& drop) {
    if (cookStat == CookStat::Bowl && drop.on(bowl_mc)) {
        start("tabasco_add_mc");
    } else if (cookStat == CookStat::Oven && !namaCookiesGetFlg && drop.on(stage_.child("manaita_mc"))) {
        start("tabasco_add_mc2");
    } else if (cookStat == CookStat::Baked && drop.on(table_mc2)) {
        start("tabasco_add_mc3");
    } else {
        return false;
    }
    tabascoUseFlg = true;
    // Flour already in the bowl means dough is showing, so it is mixed again as the spicy kind.
    // Without flour the flag waits for the mix that flour starts. The flag must be set first, as
    // mix reads it.
    if (cookStat == CookStat::Bowl && inBowl_.contains("KOMUGIKO")) mix();
    return true;
}

bool Baking::putBack(const Drop& drop) {
    if (cookStat != CookStat::End || !isOneOf(drop, COOKIES) || !drop.on(table_mc2)) return false;
    layOut(drop.item);
    // Back to Baked, so the pen and the sauce work on the returned cookies again.
    cookStat = CookStat::Baked;
    return true;
}

void Baking::mix() {
    bowl_mc.child("kiji_mc").gotoAndStop(tabascoUseFlg ? "FRAME_SPICY" : "FRAME_PLAIN");
    start("bowl_mc.kiji_mc._in");
}

void Baking::checkKiji() {
    // Four different ingredients leave the bowl as it is; the fifth lets it through. Sauce is not
    // counted.
    if (cookStat != CookStat::Bowl || inBowl_.size() < POURS.size()) return;
    bowl_mc.child("awa_mc").stop();
    bowl_mc.child("kiji_mc._in").gotoAndStop(1);
    start(tabascoUseFlg ? "spled_mc2" : "spled_mc");
    // Leaving Bowl shuts out further pours and keeps a repeated call from rolling the dough again.
    cookStat = CookStat::Spled;
}

void Baking::setKiji(bool spicy) {
    // Dough taken from under the falling sauce must not turn up on the board a second time.
    if (namaCookiesGetFlg) return;
    kiji_mc.visible = !spicy;
    kiji_mc2.visible = spicy;
    cookStat = CookStat::Oven;
}

// Starts the oven only. The batch becomes Baked when setCookie is called.
void Baking::bake() {
    stage_.child("oven_mc.kiji_mc").visible = !tabascoUseFlg;
    stage_.child("oven_mc.kiji_mc2").visible = tabascoUseFlg;
    start(tabascoUseFlg ? "oven_mc.kiji_mc2" : "oven_mc.kiji_mc");
    start("oven_mc");
}

// Serves both the end of baking and later changes: the pen calls it to lay out the decorated kind
// in place of the plain one.
void Baking::setCookie() {
    // Cookies taken from under the falling sauce were the only batch.
    if (cookStat == CookStat::End) return;
    cookStat = CookStat::Baked;
    stage_.child("teppan_mc").show();
    layOut(cookieKind());
}

std::string_view Baking::cookieKind() const {
    if (tabascoUseFlg) return chocopenUseFlg ? "KARADECOCOOKIES" : "KARACOOKIES";
    return chocopenUseFlg ? "DECOCOOKIES" : "COOKIES";
}

void Baking::layOut(std::string_view item) {
    for (const ItemClip& cookies : COOKIES) stage_.child(cookies.clip).visible = cookies.item == item;
}

}  // namespace fizzwick
