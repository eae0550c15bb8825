/*
 * Offers one choice and then plays out its result. Aiming at an opponent, tapping the hero or
 * dropping the LINER on its area each sets a flag that makes busy() true, which shuts out the
 * other choices. From there the calls registered in _start swap frames and start clips: hitHero
 * shows the hero struck, while akiraAttack and toClear act out the summoning and win the stage.
 */
#include "quarnstage/QuarnStage24.h"

namespace fizzwick {

namespace {

enum Card { HitByThrower, HitByOutfield, Summoned };

constexpr int THROWER = 3;

}  // namespace

void QuarnStage24::_start() {
    scene.setItemCtrl();
    onTap(sh, &QuarnStage24::_sh);
    onTap(liner_mc, &QuarnStage24::_liner_mc);
    for (const int number : {1, 2, THROWER}) addOpponent(number);

    onCall("nageToTeki", [this] { nageToTeki(); });
    onCall("teki3CatchLeft", [this] { teki(THROWER).gotoAndStop("FRAME_CATCH_LEFT"); });
    onCall("teki3CatchRight", [this] { teki(THROWER).gotoAndStop("FRAME_CATCH_RIGHT"); });
    onCall("tekiAttack", [this] { hitHero(child("attack1_mc"), HitByThrower); });
    onCall("attack_outer", [this] { hitHero(child("attack_outer_mc"), HitByOutfield); });
    onCall("akiraAttack", [this] { akiraAttack(); });
    onCall("toClear", [this] { toClear(); });
}

void QuarnStage24::addOpponent(int number) {
    onTap(teki(number), [this, number] { aimAt(number); });
    // Each opponent gets call names of its own, such as tekiCatch2 and akiraAttackHit2 for number
    // 2. The number is captured by value because the handlers outlive this method.
    onCall("tekiCatch" + std::to_string(number),
           [this, number] { teki(number).gotoAndStop("FRAME_ATTACK"); });
    onCall("akiraAttackHit" + std::to_string(number), [this, number] {
        teki(number).gotoAndStop("FRAME_DAMAGE");
        playSE(SE_Kick);
    });
}

void QuarnStage24::aimAt(int number) {
    if (busy()) return;
    marker_mc.moveTo(teki(number).position());
    marker_mc.gotoAndPlay(2);
    // Once this is set no other aim is accepted, so targetNo still names the same opponent when
    // nageToTeki reads it.
    toGameOverFlg = true;
    sh.gotoAndStop("FRAME_NAGE");
    targetNo = number;
}

void QuarnStage24::nageToTeki() {
    child("ball_nage" + std::to_string(targetNo)).gotoAndPlay(2);
    marker_mc.hide();
}

void QuarnStage24::_sh() {
    if (busy()) return;
    toGameOverFlg = true;
    child("ball_fall_mc").gotoAndPlay(2);
    scene.lockStageMove();
}

void QuarnStage24::hitHero(Clip& attack, int card) {
    winCard(card);
    attack.gotoAndPlay(2);
    sh.gotoAndStop("FRAME_DAMAGE1");
}

void QuarnStage24::_liner_mc() {
    if (toGameOverFlg || linerGetFlg) return;
    // If give fails the flag stays false and the picture unchanged, so another tap can try again.
    linerGetFlg = give("LINER");
    if (linerGetFlg) liner_mc.gotoAndStop("taken");
}

bool QuarnStage24::accept(const Drop& drop) {
    if (busy() || !drop.is("LINER", child("liner_area"))) return false;
    // He stays hidden behind the circle's clip until akiraAttack shows him again.
    sh.hide();
    mahoujin_mc.gotoAndPlay(2);
    scene.lockStageMove();
    toClearFlg = true;
    return true;
}

void QuarnStage24::akiraAttack() {
    akira_attack_mc.gotoAndPlay(2);
    sh.show();
    sh.gotoAndStop("FRAME_KITAI");
    mahoujin_mc.hide();
}

void QuarnStage24::toClear() {
    sh.gotoAndStop("FRAME_CLEAR");
    akira_attack_mc.hide();
    child("akira_ball_mc").hide();
    child("akira_clear_mc").gotoAndPlay(2);
    gameclear();
}

void QuarnStage24::gameclear() {
    winCard(Summoned);
    QuarnStage::gameclear();
}

}  // namespace fizzwick
