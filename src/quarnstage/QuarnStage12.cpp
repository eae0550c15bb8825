/*
 * Keeps what lies on the ring in rooletItemArray, and the brother's piece in the frame and
 * visibility of oto_item. A tap moves a piece to the panel and accept puts it back on either,
 * which is how the player swaps them. A turn runs through turnStarted, turnRing and turnEnded;
 * select then settles who eats what, bunki and bunki2 show the reactions, and lastFrame reports
 * the outcome. Only EBI2 counts as safe, and it starts with the brother.
 */
#include "quarnstage/QuarnStage12.h"

#include <algorithm>
#include <string>

namespace fizzwick {

namespace {

enum Card { HERO_STUNG, HERO_SPARED, BROTHER_STUNG };

// In the order of Kind, since itemOf and kindOf convert by position: SUSHITAMAGO at index 2 is 1 +
// 2 = 3, TAMAGO.
constexpr std::array<std::string_view, 6> SUSHI_ITEMS{"SUSHIEBI", "SUSHIMAGURO", "SUSHITAMAGO",
                                                      "SUSHIIKA", "SUSHIIKURA",  "SUSHIEBI2"};
constexpr int BROTHERS_SCREEN = 1;

}  // namespace

QuarnStage12::QuarnStage12(Main& application, GameScene& host) : RouletteStage(application, host, 12) {
    onFrame(129, [this] { bunki2(); });
}

std::string_view QuarnStage12::itemOf(Kind kind) {
    return SUSHI_ITEMS.at(kind - EBI);
}

QuarnStage12::Kind QuarnStage12::kindOf(std::string_view item) {
    // An unknown name gives index 6, and 1 + 6 is NONE, which accept refuses.
    return static_cast<Kind>(EBI + (std::ranges::find(SUSHI_ITEMS, item) - SUSHI_ITEMS.begin()));
}

void QuarnStage12::_start() {
    oto_item.gotoAndStop(EBI2);
    RouletteStage::_start();
    onTap(oto_item, &QuarnStage12::_oto_item);
    for (int place = 0; place < ROOLET_ITEM_NUM; ++place)
        onTap(roolet_mc.child("tap" + std::to_string(place)), [this, place] { takeFromRing(place); });
    showPlates();
}

void QuarnStage12::_oto_item() {
    if (selectedFlg || brothersSushi() == NONE) return;
    pickUp(oto_item, itemOf(brothersSushi()));
    showBrothersMood();
}

// He howls until he has a shrimp again, and cannot tell one from the other.
void QuarnStage12::showBrothersMood() {
    const bool hasShrimp = brothersSushi() == EBI || brothersSushi() == EBI2;
    oto_mc.child("_in").gotoAndStop(hasShrimp ? "FRAME_CONTENT" : "FRAME_ROBBED");
}

void QuarnStage12::takeFromRing(int place) {
    if (!choosing() || plate(place) == NONE || !give(itemOf(plate(place)))) return;
    plate(place) = NONE;
    if (place == hero.place) fkds_mc.hide();
    showPlates();
}

bool QuarnStage12::accept(const Drop& drop) {
    const Kind kind = kindOf(drop.item);
    if (selectedFlg || kind == NONE) return false;
    if (drop.on(chabudai_mc) && brothersSushi() == NONE) {
        oto_item.gotoAndStop(kind);
        oto_item.show();
        showBrothersMood();
        return true;
    }
    return drop.on(roolet_mc) && putOnRing(kind);
}

bool QuarnStage12::putOnRing(Kind kind) {
    // Fills the first empty place counted from 0, wherever on the ring the piece was dropped. If
    // none is empty the answer is false, and the item is not used up.
    auto* const empty = std::ranges::find(rooletItemArray, NONE);
    if (empty == rooletItemArray.end()) return false;
    *empty = kind;
    if (empty == &plate(hero.place)) {
        announce(kind);
        fkds_mc.gotoAndPlay(2);
    }
    showPlates();
    return true;
}

void QuarnStage12::turnStarted() {
    announce(plate(arrivingPlace()));
    fkds_mc.gotoAndPlay(1);
}

// The ring rests on its first frame. So the sushi changes places after a right turn but before a left one,
// which runs the frames backwards.
void QuarnStage12::turnRing(int count) {
    // With a maximum of 10, a right turn shows frames up to 9, then at 10 swaps the plates and
    // returns to 1. A left turn swaps at 10, shows 9 and runs down to 1, where the clamp avoids
    // frame 0.
    if (count == rooletAnimeCntMax) passPlatesOn();
    if (rooletMuki == Muki::Left) {
        roolet_mc.gotoAndStop(std::max(count - 1, 1));
    } else {
        roolet_mc.gotoAndStop(count < rooletAnimeCntMax ? count : 1);
    }
}

// A drop during the turn may have changed what it brought.
void QuarnStage12::turnEnded() {
    announce(plate(hero.place));
}

void QuarnStage12::passPlatesOn() {
    // With arrivingPlace at 1, MAGURO moves from place 1 to place 0 and EBI goes to the last
    // place. The eaters' places stay as they are.
    std::rotate(rooletItemArray.begin(), rooletItemArray.begin() + arrivingPlace(), rooletItemArray.end());
    showPlates();
}

void QuarnStage12::showPlates() {
    for (int place = 0; place < ROOLET_ITEM_NUM; ++place) foodAt(place).gotoAndStop(plate(place));
    showButtons();
}

void QuarnStage12::showButtons() {
    right_btn.visible = left_btn.visible = choosing() && filledPlates() > 0;
    // Shown once the hero has a piece before him, but usable only with at least one piece per
    // eater.
    select_btn.visible = choosing() && plate(hero.place) != NONE;
    select_btn.gotoAndStop(isSelectUsable() ? "FRAME_USABLE" : "FRAME_UNUSABLE");
}

void QuarnStage12::announce(Kind kind) {
    fkds_mc.visible = kind != NONE;
    fkds_mc.child("_in").gotoAndStop(kind);
}

int QuarnStage12::filledPlates() const {
    return ROOLET_ITEM_NUM - static_cast<int>(std::ranges::count(rooletItemArray, NONE));
}

void QuarnStage12::select() {
    // This must come first: the loops below have no end test and rely on enough filled plates. If
    // akira.place is 1 and plate 1 is empty, he goes on to 2.
    if (!isSelectUsable()) return;
    // Each reaches past the empty plates on his own side.
    while (plate(akira.place) == NONE) ++akira.place;
    while (plate(yuto.place) == NONE) --yuto.place;
    scene.lockStageMove();
    RouletteStage::select();
}

void QuarnStage12::serve(const Eater& eater, std::string_view pose) {
    RouletteStage::serve(eater, pose);
    eater.clip.child("_in.sushi_mc").gotoAndStop(plate(eater.place));
}

// There is only one safe piece, so someone always suffers.
void QuarnStage12::bunki() {
    for (const Eater* eater : eaters) {
        if (!isSafe(*eater)) eater->clip.gotoAndStop("FRAME_BAD");
    }
    playSE(SE_Bomb);
}

void QuarnStage12::bunki2() {
    for (const Eater* eater : eaters) {
        if (isSafe(*eater)) eater->clip.gotoAndStop("FRAME_GOOD");
    }
    if (isSafe(hero)) playSE(SE_Correct);
}

void QuarnStage12::lastFrame() {
    scene.moveStage(BROTHERS_SCREEN);
    // The brother is judged apart from the hero, so one play can win two cards: EBI with him and
    // EBI2 before the hero bring BROTHER_STUNG and HERO_SPARED.
    if (brothersSushi() == EBI) {
        winCard(BROTHER_STUNG);
        oto_item.hide();
        oto_mc.gotoAndStop("FRAME_BAD");
    } else if (!isSafe(hero)) {
        oto_mc.gotoAndStop("FRAME_GOOD");
        playSE(SE_Dokkiri);
    }
    if (isSafe(hero)) {
        winCard(HERO_SPARED);
        gameclear();
    } else {
        winCard(HERO_STUNG);
        gameover();
    }
}

}  // namespace fizzwick
