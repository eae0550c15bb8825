// The tomb's first screen: the coffin, the pit, and the warrior who bridges it.

#include "quarnstage/QuarnStage29.h"

namespace fizzwick {

namespace {

// Both counts are compared before they are incremented, so a refusal begun at 0 returns on 48
// calls and ends on the 49th. The waking count ends on its 25th call in the same way.
constexpr int SUSUMU_MURI_CNT_MAX = 48;
constexpr int SENSI_WAKE_CNT_MAX = 24;

}  // namespace

// An empty count means that no refusal is running. _susumu_btn starts it at 0, and emptying it
// here makes the offer come once per refusal.
void QuarnStage29::stepRefusal() {
    if (!susumuMuriCnt || (*susumuMuriCnt)++ < SUSUMU_MURI_CNT_MAX) return;
    susumuMuriCnt.reset();
    offerToGo();
}

void QuarnStage29::stepWaking() {
    if (!sensiWakeCnt || (*sensiWakeCnt)++ < SENSI_WAKE_CNT_MAX) return;
    sensiWakeCnt.reset();
    hitsugi_mc.gotoAndStop("FRAME_OPEN2");
    startClip("sensi_mc1");
}

void QuarnStage29::offerToGo() {
    // A refusal can outlast the bridge, and must not send him out over nothing.
    if (shStat != Hero::Start || warriorFell_) return;
    susumu_btn.show();
    sh_start_mc.gotoAndStop("FRAME_DEFAULT");
}

void QuarnStage29::dropWarrior() {
    warriorFell_ = true;
    sensi_mc2.hide();
    startClip("sensi_netto_mc");
}

void QuarnStage29::_susumu_btn() {
    susumu_btn.hide();
    // Whether there is a bridge is read from the warrior's clip, which setSensiArch shows and
    // dropWarrior hides.
    if (sensi_mc2.visible) {
        shStat = Hero::Crossing;
        sh_start_mc.hide();
        startClip("sh_arch_mc");
    } else {
        susumuMuriCnt = 0;
        sh_start_mc.gotoAndStop("FRAME_MURI");
    }
}

void QuarnStage29::_hitsugi_mc() {
    if (hitsugiOpenFlg) return;
    hitsugiOpenFlg = true;
    // This starts stepWaking, which later moves the coffin on from FRAME_OPEN1 to FRAME_OPEN2 and
    // starts the warrior's clip.
    sensiWakeCnt = 0;
    hitsugi_mc.gotoAndStop("FRAME_OPEN1");
    susumu_btn.hide();
    playSE(SE_Open);
    sh_start_mc.gotoAndStop("FRAME_ODOROKI");
    playSE(SE_Egypt);
}

void QuarnStage29::_sensi_mc2() {
    // Until changeYukaana sets hotWater_, a tap just plays his clip from frame 2 and the bridge
    // stays up.
    if (!hotWater_) {
        sensi_mc2.gotoAndPlay(2);
        return;
    }
    playSE(SE_Water2);
    dropWarrior();
    yukaana_mc2.gotoAndPlay("FRAME_DOBON");
    sh_start_mc.gotoAndStop("FRAME_ODOROKI");
    // The hero goes down with the bridge only while he is Crossing. In Start he is not on it, and
    // from Walking on he is past it.
    if (shStat == Hero::Crossing) {
        startClip("sh_netto_mc");
        sh_arch_mc.hide();
        sh_arch_mc.stop();
    }
    susumu_btn.hide();
}

void QuarnStage29::_hibi_mc1() {
    child("hibi_mc1").hide();
    child("osuna_btn").show();
    startClip("hahen1_mc");
    playSE(SE_Clash2);
}

void QuarnStage29::_osuna_btn() {
    if (yukaana_mc1.currentFrame() != 1) return;
    playSE(SE_Kachi);
    yukaana_mc1.gotoAndPlay(2);
}

void QuarnStage29::setSensiArch() {
    child("sensi_mc1").hide();
    sensi_mc2.show();
    offerToGo();
}

void QuarnStage29::clearArch() {
    shStat = Hero::Walking;
    sh_arch_mc.hide();
    startClip("sh_walk_mc");
}

void QuarnStage29::shWalkStop() {
    // The state has to change before the fall, so that checkGameover1 finds neither Start nor
    // Crossing and returns.
    shStat = Hero::Standing;
    child("sh_walk_mc").hide();
    sh.show();
    dropWarrior();
}

void QuarnStage29::changeYukaana() {
    hotWater_ = true;
    yukaana_mc1.hide();
    startClip("yukaana_mc2");
    child("kanban_mc").show();
    startClip("yukemuri_mc");
}

// The warrior also falls once the hero is safely over, and that ends nothing.
void QuarnStage29::checkGameover1() {
    if (shStat != Hero::Start && shStat != Hero::Crossing) return;
    winCard(shStat == Hero::Start ? CardSplashed : CardBoiled);
    child("sensi_netto_mc").hide();
    child("sh_netto_mc").hide();
    child("sensi_mc3").show();
    sh_start_mc.gotoAndStop("FRAME_GAMEOVER");
    // _susumu_btn hid this clip if he had set out, so it must be shown again for the game-over
    // frame.
    sh_start_mc.show();
    gameover();
}

}  // namespace fizzwick
