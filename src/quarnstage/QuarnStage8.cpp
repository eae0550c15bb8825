/*
 * Taps and drops change flags and poses at once, while update() carries the slower changes forward
 * one step at a time. Two gifts to kenta_mc bring the mate, and an open curtain and window then
 * let stepCourtship() take the centaur away. Only after that does a tap bring otouto_mc out of the
 * cupboard, where otouto2 hands over HASAMI. Dropping HASAMI on sh starts stepClear(), which ends
 * in the clear. Tapping sh or kenta_mc too early wins a losing card instead, and charaShTapFlg or
 * kentaTapFlg then shuts off other actions.
 */
#include "quarnstage/QuarnStage8.h"

#include "framework/Main.h"

namespace fizzwick {

namespace {

constexpr int CARD_HERO_BURSTS = 0;
constexpr int CARD_CENTAUR_BURSTS = 1;
constexpr int CARD_SCISSORS = 2;
constexpr int LIVING_ROOM = -1;

}  // namespace

QuarnStage8::QuarnStage8(Main& application, GameScene& host)
    : QuarnStage(application, host, 8), cupboards_(*this, *application.soundMaster) {
    cupboards_.keep(ichigo_mc, child("reizouko_mc.door1"));
    cupboards_.keep(otouto_mc, child("sink_mc.chu_right_door"));
    // These wait for their cue: otouto2 for _otouto_mc(), sh2 for stepClear(), kage and mesu_mc
    // for mateArrives().
    for (Clip* later : {&otouto2, &sh2, &kage, &mesu_mc}) later->hide();
    onCall("kizukuKenta", [this] { kizukuKenta(); });
    onCall("bagBursts", [this] {
        // If the hero burst the bag himself, sh already stands at FRAME_GAMEOVER, and this must
        // not overwrite it.
        if (!charaShTapFlg) sh.gotoAndStop("FRAME_BURIED");
    });
}

void QuarnStage8::_start() {
    scene.setItemCtrl();
    cupboards_.forEachDoor([this](Clip& door, const std::function<void()>& toggle) {
        onTap(door, [this, &door, toggle] {
            toggle();
            // Only the sink door hides the brother. His visibility is read after the toggle, so
            // the bubble follows the door's new position.
            if (door.name != "chu_right_door") return;
            if (otouto_mc.visible) {
                brotherSpeaks();
            } else {
                brotherFallsSilent();
            }
        });
    });
    onTap(ichigo_mc, [this] {
        // The strawberry leaves its cupboard only when give() succeeds, so after a refusal it can
        // still be tapped.
        if (!charaShTapFlg && give("NOICHIGO")) cupboards_.release(ichigo_mc);
    });
    for (Clip* sheet : {&child("calendar1"), &child("calendar2")}) {
        onTap(*sheet, [this, sheet] {
            if (charaShTapFlg) return;
            sheet->hide();
            playSE(SE_Paper);
        });
    }
    onTap(otouto_mc, &QuarnStage8::_otouto_mc);
    onTap(curtain_mc, &QuarnStage8::_curtain_mc);
    onTap(windows_mc, &QuarnStage8::_windows_mc);
    onTap(kenta_mc, &QuarnStage8::_kenta_mc);
    onTap(sh, &QuarnStage8::_sh);
    onTap(otouto2, &QuarnStage8::_otouto2);
}

void QuarnStage8::update() {
    stepCourtship();
    stepClear();
    loopWhile(SELOOP_RetroGame, otoutoGameFlg && scene.stageMoveNo() == LIVING_ROOM, retroGameSoundFlg);
}

void QuarnStage8::onTaken(Item& /*item*/) {
    merge("FLOWER", 3, "FLOWERCROWN");
}

bool QuarnStage8::accept(const Drop& drop) {
    if (bursting()) return false;
    if (drop.is("HASAMI", sh)) {
        // The lock and the fade come first; the swap of clips is left to stepClear(), which finds
        // Asked at the next update().
        scene.lockStageMove();
        scene.startFade();
        hasamiClearStat = Fade::Asked;
        return true;
    }
    if (drop.is("NOICHIGO", kenta_mc)) {
        kenta_mc.child("_in.wish_ichigo").hide();
    } else if (drop.is("FLOWERCROWN", kenta_mc)) {
        kenta_mc.child("_in.wish_hanakan").hide();
    } else {
        return false;
    }
    // The gift is recorded before the pose is set, because poseCentaur() draws whatever
    // centaurGifts holds at that moment.
    centaurGifts.receive(drop);
    poseCentaur("FRAME_DEFAULT");
    if (centaurGifts.both()) mateArrives();
    return true;
}

void QuarnStage8::_sh() {
    // Once the scissors are accepted, a tap can no longer burst the bag, even though sh is still
    // on view until stepClear() hides it.
    if (charaShTapFlg || hasamiClearStat != Fade::NotAsked || ended()) return;
    charaShTapFlg = true;
    winCard(CARD_HERO_BURSTS);
    sh.gotoAndStop("FRAME_GAMEOVER");
    scene.lockStageMove();
}

void QuarnStage8::_kenta_mc() {
    if (bursting() || kentaClearFlg) return;
    kentaTapFlg = true;
    winCard(CARD_CENTAUR_BURSTS);
    poseCentaur("FRAME_GAMEOVER");
    scene.lockStageMove();
}

bool QuarnStage8::windowLocked() const {
    // The lock lasts from the moment the centaur notices her until the fade is over. With
    // kentaClearFlg set and kentaClearStat at Swapped the window is locked; at Done it works
    // again.
    return bursting() || (kentaClearFlg && kentaClearStat != Fade::Done);
}

void QuarnStage8::_curtain_mc() {
    if (windowLocked()) return;
    // The label is read before the change, so closing means that the curtain was open until now.
    // The shadow shows only on a closed curtain, and only while the mate is waiting.
    const bool closing = curtain_mc.currentLabel() == "FRAME_OPEN";
    curtain_mc.gotoAndStop(closing ? "FRAME_CLOSE" : "FRAME_OPEN");
    kage.visible = closing && kageFlg;
    playSE(SE_Curtain);
}

void QuarnStage8::_windows_mc() {
    const bool closed = windows_mc.currentLabel() == "FRAME_CLOSED";
    const bool opened = windows_mc.currentLabel() == "FRAME_OPENED";
    // While the window is at FRAME_OPENING or FRAME_CLOSING a tap does nothing, so a movement
    // cannot be reversed halfway.
    if (windowLocked() || !(closed || opened)) return;
    windows_mc.gotoAndStop(closed ? "FRAME_OPENING" : "FRAME_CLOSING");
    playSE(SE_Window);
}

void QuarnStage8::_otouto_mc() {
    if (charaShTapFlg) return;
    // Until the centaur has noticed his mate, a tap only makes the brother speak. Afterwards it
    // moves him to otouto2 and sets the flag that update() needs for the game's sound loop.
    if (!kentaClearFlg) {
        brotherSpeaks();
        return;
    }
    brotherFallsSilent();
    cupboards_.release(otouto_mc);
    otouto2.show();
    child("tv_mc.gamen_mc").gotoAndPlay(2);
    otoutoGameFlg = true;
}

// What he shouts tells the player what keeps him in there: the centaur, and once the centaur has eyes only
// for his mate, nothing but the wish to play.
void QuarnStage8::brotherSpeaks() {
    Clip& bubble = child("fkds_mc");
    bubble.gotoAndPlay(2);
    bubble.child("says").gotoAndStop(kentaClearFlg ? "FRAME_EAGER" : "FRAME_AFRAID");
}

// A bubble left hanging over a shut door or an empty cupboard would speak for nobody.
void QuarnStage8::brotherFallsSilent() {
    child("fkds_mc").gotoAndStop(1);
}

void QuarnStage8::_otouto2() {
    // give() is tested last, so it runs only when the scissors are still due. If it fails,
    // hasamiGetFlg stays false and another tap can try again.
    if (charaShTapFlg || hasamiGetFlg || !give("HASAMI")) return;
    hasamiGetFlg = true;
    otouto2.gotoAndStop(2);
}

// Each change of the centaur's frame goes through here, so that the gifts he has received so far
// are shown on the new pose.
void QuarnStage8::poseCentaur(std::string_view label) {
    kenta_mc.gotoAndStop(label);
    centaurGifts.showOn(kenta_mc.child("_in"));
}

void QuarnStage8::mateArrives() {
    kageFlg = true;
    // With the curtain already open there is no shadow to show yet; _curtain_mc() brings it out if
    // the curtain is closed later.
    kage.visible = curtain_mc.currentLabel() == "FRAME_CLOSE";
    kage.gotoAndPlay(2);
    mesu_mc.show();
    mesu_mc.child("_in").gotoAndPlay(2);
    mesu_mc.child("_in.deai_eff").gotoAndPlay(1);
    // The view stays locked until stepCourtship() reaches its Swapped step.
    scene.lockStageMove();
}

// Runs through the named call registered in the constructor. It only asks for the change; the next
// stepCourtship() hides the centaur.
void QuarnStage8::kizukuKenta() {
    kentaClearStat = Fade::Asked;
    scene.startFade();
    playSE(SE_Shine2);
}

// Each call takes one branch at most, so Asked and Swapped need separate updates. The last branch
// waits for both an open curtain and a fully opened window, in whichever order they were opened,
// and kentaClearFlg keeps it from running twice.
void QuarnStage8::stepCourtship() {
    if (kentaClearStat == Fade::Asked) {
        mesu_mc.gotoAndStop(2);
        kenta_mc.hide();
        kentaClearStat = Fade::Swapped;
    } else if (kentaClearStat == Fade::Swapped) {
        mesu_mc.child("_in").gotoAndPlay(2);
        // The hero may have burst the bag during the fade, and then the lock set by _sh() has to
        // stay.
        if (!charaShTapFlg) scene.unlockStageMove();
        kageFlg = false;
        kentaClearStat = Fade::Done;
    } else if (kageFlg && !kentaClearFlg && !bursting() && curtain_mc.currentLabel() == "FRAME_OPEN" &&
               windows_mc.currentLabel() == "FRAME_OPENED") {
        kentaClearFlg = true;
        poseCentaur("FRAME_KIZUKU");
        otouto_mc.gotoAndStop(2);
        brotherFallsSilent();  // His fear is over, and he cheers instead.
    }
}

// Takes three updates: the first swaps sh for sh2 and moves the view, the second only waits, and
// the third wins the card and clears the stage.
void QuarnStage8::stepClear() {
    if (hasamiClearStat == Fade::Asked) {
        sh.hide();
        sh2.show();
        scene.moveStage(LIVING_ROOM);
        hasamiClearStat = Fade::Swapped;
    } else if (hasamiClearStat == Fade::Swapped) {
        hasamiClearStat = Fade::Done;
    } else if (hasamiClearStat == Fade::Done) {
        winCard(CARD_SCISSORS);
        gameclear();
    }
}

}  // namespace fizzwick
