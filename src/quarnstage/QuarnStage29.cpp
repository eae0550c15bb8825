/*
 * Plays the treasure chamber of a two-screen tomb, and holds the setup and tick loop for the whole
 * stage. shStat says where the hero is and goldGetFlg whether the boulder is in play; between them
 * they decide which taps count and whether a tick tests him for a hit. Taking the gold starts the
 * danger, and he wins by being in the wall when the boulder has gone by. Letting out the dog
 * interrupts this: it bars the hole and holds the boulder until named calls release them.
 */
#include "quarnstage/QuarnStage29.h"

namespace fizzwick {

namespace {

// At 6 a tick, the 170 between PAN_BACK_X and PIT_EDGE_X gives him a little over 28 ticks of
// running in view of the first screen.
constexpr double RUN_SPEED = 6;
constexpr double PAN_BACK_X = 640;
constexpr double PIT_EDGE_X = 470;

}  // namespace

QuarnStage29::QuarnStage29(Main& application, GameScene& host) : QuarnStage(application, host, 29) {
    for (const char* later : {"sh_kabe_mc", "sensi_mc1", "sensi_mc2", "sensi_mc3", "kanban_mc", "yukaana_mc2",
                              "sh_netto_mc", "sensi_netto_mc", "sh_walk_mc", "sh_arch_mc", "sh_nigeru_mc",
                              "sh", "osuna_btn", "modoru_btn", "kabeana_mc2", "sensi2_mc", "iwa_mc"}) {
        child(later).hide();
    }
    onCall("setSensiArch", [this] { setSensiArch(); });
    onCall("clearArch", [this] { clearArch(); });
    onCall("panToChamber", [this] { scene.moveStage(1); });
    onCall("shWalkStop", [this] { shWalkStop(); });
    onCall("changeYukaana", [this] { changeYukaana(); });
    onCall("checkGameover1", [this] { checkGameover1(); });
    onCall("sensi2Attack", [this] { sensi2Attack(); });
    onCall("sensi2AttackEnd", [this] { sensi2AttackEnd(); });
    onCall("sensi2Nigeru", [this] { sensi2Nigeru(); });
}

void QuarnStage29::_start() {
    scene.setItemCtrl();
    // Once the dog is out, only the hole and the way back still answer.
    const auto dogOutOrOver = [this] { return ended() || toGameoverFlg; };
    onButtonUnless(susumu_btn, dogOutOrOver, &QuarnStage29::_susumu_btn);
    onButton(modoru_btn, &QuarnStage29::_modoru_btn);
    onTapUnless(child("osuna_btn"), dogOutOrOver, &QuarnStage29::_osuna_btn);
    onTapUnless(sensi_mc2, dogOutOrOver, &QuarnStage29::_sensi_mc2);
    onTapUnless(hitsugi_mc, dogOutOrOver, &QuarnStage29::_hitsugi_mc);
    onTapUnless(child("gold_mc"), dogOutOrOver, &QuarnStage29::_gold_mc);
    onTap(child("kabeana_mc"), &QuarnStage29::_kabeana_mc);
    onTapUnless(sh_kabe_mc, dogOutOrOver, &QuarnStage29::_sh_kabe_mc);
    onTapUnless(sh_arch_mc, dogOutOrOver, &QuarnStage29::_sensi_mc2);
    onTapUnless(child("hibi_mc1"), dogOutOrOver, &QuarnStage29::_hibi_mc1);
    onTapUnless(child("hibi_mc3"), dogOutOrOver, &QuarnStage29::_hibi_mc3);
    scene.lockStageMove();
}

void QuarnStage29::play_loop() {
    // Stepped here and not in update(), because the shake has to go on being counted after the
    // outcome is known.
    stepShake();
    QuarnStage::play_loop();
}

// The tomb rumbles on through the ending, and is still by the time the pop-up opens.
void QuarnStage29::stepShake() {
    // The count starts only once the stage has ended, and the equality lets this block run a
    // single time. The reset to 0 matters, as the shake leaves the stage one off its place.
    if (ended() && ++ticksSinceOutcome_ == OutcomeCountdown::DISP_CNT_MAX) {
        vibFlg = false;
        setY(0);
        scene.endVib();
    }
    // From rest the stage goes to 1, then swings between -1 and 1.
    if (vibFlg) setY(y() > 0 ? -1 : 1);
}

void QuarnStage29::update() {
    stepRefusal();
    stepWaking();
    // Until the gold is taken the boulder is not stepped at all, so the chamber can be explored
    // without hurry.
    if (!goldGetFlg) return;
    stepBoulder();
    if (shStat == Hero::Running) {
        // Only a running or standing hero is tested against the boulder. Hiding is left out, and
        // that is what makes the hole a shelter.
        stepRun();
    } else if (shStat == Hero::Standing && boulder_.catches(sh)) {
        sh.gotoAndStop("FRAME_GAMEOVER");
        gameover();
    }
}

void QuarnStage29::gameclear() {
    winCard(CardTreasure);
    // The winning pose belongs to the clip in the wall, so this counts on him hiding there.
    sh_kabe_mc.gotoAndStop("FRAME_CLEAR");
    QuarnStage::gameclear();
}

void QuarnStage29::stepBoulder() {
    switch (boulder_.step()) {
        case TombBoulder::Event::SetOff: scene.startVib(); break;
        case TombBoulder::Event::CrushedPedestal: playSE(SE_Clash2); break;
        case TombBoulder::Event::GoneBy: gameclear(); break;
        case TombBoulder::Event::None: break;
    }
}

void QuarnStage29::stepRun() {
    // He may overshoot by less than one step: from 472 he moves to 466 and stops. His state stays
    // Running, so the boulder can still catch him at the edge.
    if (sh_nigeru_mc.x() > PIT_EDGE_X) {
        sh_nigeru_mc.moveBy(-RUN_SPEED, 0);
        if (!stageBackFlg && sh_nigeru_mc.x() < PAN_BACK_X) {
            stageBackFlg = true;
            scene.moveStage(0);
        }
    } else {
        sh_nigeru_mc.gotoAndStop("FRAME_STOP_GOLD");
    }
    if (!boulder_.catches(sh_nigeru_mc)) return;
    winCard(CardFlattened);
    sh_nigeru_mc.gotoAndStop("FRAME_GAMEOVER");
    gameover();
}

void QuarnStage29::leaveHole() {
    shStat = Hero::Standing;
    sh_kabe_mc.hide();
    sh.gotoAndStop("FRAME_DEFAULT");
    sh.show();
}

void QuarnStage29::_gold_mc() {
    if (shStat == Hero::Walking || goldGetFlg) return;
    // Leaving the hole resets him to the pose without gold, so the golden pose has to be set after
    // it.
    leaveHole();
    goldGetFlg = true;
    sh.gotoAndStop("FRAME_DEFAULT_GOLD");
    child("gold_mc").hide();
    startClip("para_eff");
    vibFlg = true;
    playSE(SELOOP_Jinari);
    modoru_btn.show();
}

// The first tap only breaks the wall open; a later one lets him in, provided he is standing. While
// the dog attacks, the hole is barred.
void QuarnStage29::_kabeana_mc() {
    if (ended() || dogAttacks_ || shStat == Hero::Hiding) return;
    if (!kabeAnaFlg) {
        kabeAnaFlg = true;
        child("kabeana_mc").gotoAndStop(2);
        startClip("hahen2_mc");
        playSE(SE_Clash2);
    } else if (shStat == Hero::Standing) {
        shStat = Hero::Hiding;
        sh.hide();
        sh_kabe_mc.gotoAndStop(goldGetFlg ? "FRAME_GOLD" : "FRAME_DEFAULT");
        sh_kabe_mc.show();
        modoru_btn.hide();
    }
}

void QuarnStage29::_sh_kabe_mc() {
    // With the gold in hand he stays put, so a stray tap cannot bring him out in front of the
    // boulder.
    if (!goldGetFlg) leaveHole();
}

void QuarnStage29::_hibi_mc3() {
    if (hidesWithGold()) return;
    winCard(CardDog);
    modoru_btn.hide();
    toGameoverFlg = true;
    child("hibi_mc3").hide();
    startClip("hahen3_mc");
    playSE(SE_Clash2);
    child("kabeana_mc2").show();
    startClip("sensi2_mc");
    dogAttacks_ = true;
    if (shStat == Hero::Hiding) leaveHole();
    // The boulder waits while the dog acts, but only if the gold has set it going. The startled
    // pose comes last, because leaveHole() would overwrite it.
    boulder_.hold(goldGetFlg);
    sh.gotoAndStop(goldGetFlg ? "FRAME_ODOROKI_GOLD" : "FRAME_ODOROKI");
}

void QuarnStage29::_modoru_btn() {
    if (ended()) return;
    // Fleeing cannot be taken back by way of the hole, which admits only a standing hero.
    shStat = Hero::Running;
    sh_kabe_mc.hide();
    sh.hide();
    sh_nigeru_mc.gotoAndStop("FRAME_DASH_GOLD");
    sh_nigeru_mc.show();
}

void QuarnStage29::sensi2Attack() {
    if (ended()) return;  // The boulder got there first.
    sh.gotoAndStop(goldGetFlg ? "FRAME_BAD_GOLD" : "FRAME_BAD");
    startClip("sensi2_attack");
}

// The gold decides what the attack comes to. Without it the game is lost; with it dogAttacks_ is
// cleared, so the hole opens to him again while the boulder is still held.
void QuarnStage29::sensi2AttackEnd() {
    if (!goldGetFlg) {
        gameover();
        return;
    }
    child("sensi2_attack").hide();
    startClip("sensi2_kizuki");
    dogAttacks_ = false;
}

void QuarnStage29::sensi2Nigeru() {
    modoru_btn.show();
    // The boulder moves again only now, so the time since sensi2AttackEnd() is his head start for
    // reaching the hole.
    boulder_.hold(false);
    child("sensi_netto_mc").hide();
}

}  // namespace fizzwick
