/*
 * Runs a shop puzzle around two capsule machines as a state machine on the hero. Tapping a machine
 * or dropping a coin on it takes him out of the line through stepUpTo(); update() then gives his
 * current state one tick at a time, until its handler puts him back in line, moves him to another
 * state or ends the stage. The handlers share shStat, shActCnt and target, and become() restarts
 * the count with each change of state. The shopkeeper is ticked separately, for as long as
 * oyajiKansiOnFlg stays set.
 */
#include "quarnstage/QuarnStage26.h"

#include <array>

namespace fizzwick {

namespace {

// The values go to winCard() as they stand, from AkiraFigure at 0 to Goldman at 8, so their order
// matters.
enum Card { AkiraFigure, YutoFigure, Teeth, Sock, PocketMachine, Eraser, Avalanche, Caught, Goldman };

// No entry in the table below uses frame 1, so showPrize() can tell the gold by its number alone.
constexpr QuarnStage26::Prize GOLD{1, Goldman};
/// One for each coin that can be had.
constexpr auto gacha1Array = std::to_array<QuarnStage26::Prize>(
    {{4, Eraser}, {5, Teeth}, {2, AkiraFigure}, {3, YutoFigure}, {6, Sock}, {7, PocketMachine}});
/// The prizes before this one are figures, which the hero is glad of.
constexpr int FIRST_JUNK_PRIZE = 4;

// With the three coin clips this makes six, the length of gacha1Array. More coins need more
// prizes, since at() throws past the end.
constexpr int STARTING_COINS = 3;
constexpr int BESIDE_MACHINE = 50;

// Ticks that each state lasts. The moments below must stay under the length of their own state, or
// they are not reached.
constexpr int SH_ACT_GACHA_FRAME = 84;
constexpr int SH_ACT_GET_FRAME = 36;
constexpr int SH_ACT_ODO_FRAME = 84;
constexpr int SH_ACT_YURASHI_FRAME = 16;
constexpr int SH_ACT_OKORARE_FRAME = 24;

// Moments within those.
constexpr int GACHA_DISPENSES = 58;
constexpr int ODO_SHOPKEEPER_COMES = 42;
constexpr int ODO_KNEELS = 67;
constexpr int OKORARE_KNEELS = 12;

}  // namespace

void QuarnStage26::_start() {
    scene.setItemCtrl();
    onTap(koshou_mc, &QuarnStage26::_koshou_mc);
    for (CapsuleMachine* machine : {&gacha1, &gacha2})
        onTap(machine->clip(), [this, machine] { _gacha(*machine); });
    for (Clip* coin : {&child("coin_mc"), &child("coin_mc2")})
        onTap(*coin, [this, coin] { takeCoin(*coin); });
    // The result is kept so that dispCoin3 does not bring a taken coin back into view.
    onTap(coin_mc3, [this] { coin3GetFlg = takeCoin(coin_mc3); });
    onCall("dispCoin3", [this] { coin_mc3.visible = !coin3GetFlg; });

    for (int i = 0; i < STARTING_COINS; ++i) giveSilently("100YEN");
    coin_mc3.hide();
}

void QuarnStage26::_gacha(CapsuleMachine& machine) {
    if (ended() || !isFree(machine)) return;
    machine.countShake();
    stepUpTo(machine, Hero::Shaking, "FRAME_YURASHI");
    playSE(SE_GachaYurashi);
}

// With signOn null, isFree() turns down neither machine, so the second can be shaken and played
// until the sign is hung again.
void QuarnStage26::_koshou_mc() {
    if (!ended() && pickUp(koshou_mc, "KOSHOUCHU")) signOn = nullptr;
}

bool QuarnStage26::takeCoin(Clip& coin) {
    if (ended() || !pickUp(coin, "100YEN")) return false;
    playSE(SE_Coin);
    return true;
}

bool QuarnStage26::accept(const Drop& drop) {
    CapsuleMachine& machine = drop.on(gacha1.clip()) ? gacha1 : gacha2;
    if (drop.is("KOSHOUCHU", machine.clip())) {
        koshou_mc.moveTo(machine.home());
        koshou_mc.show();
        signOn = &machine;
        return true;
    }
    // The sign is accepted whatever the hero is doing, but a coin needs him in line and a machine
    // without the sign.
    if (drop.is("100YEN", machine.clip()) && isFree(machine)) {
        stepUpTo(machine, Hero::Playing, "FRAME_GACHA");
        return true;
    }
    return false;
}

void QuarnStage26::become(Hero state) {
    shStat = state;
    shActCnt = 0;
}

void QuarnStage26::stepUpTo(CapsuleMachine& machine, Hero state, std::string_view label) {
    target = &machine;
    become(state);
    sh.setX(machine.home().x + BESIDE_MACHINE);
    sh.gotoAndStop(label);
}

void QuarnStage26::stepBack(std::string_view label) {
    sh.setX(shStdX);
    sh.gotoAndStop(label);
}

void QuarnStage26::update() {
    // He goes first, so a shake is caught on the very tick on which he looks.
    if (oyajiKansiOnFlg) shopkeeper.tick();
    switch (shStat) {
        case Hero::InLine: break;
        case Hero::Shaking: shake(); break;
        case Hero::Playing: playGacha(); break;
        case Hero::ShowingPrize: showPrize(); break;
        case Hero::Nervous: fret(); break;
        case Hero::Scolded: beScolded(); break;
    }
}

// The shopkeeper is tested on each tick, so a shake begun in time can still be caught.
// Undisturbed, the count runs from 0 to 15 while the machine jiggles, and the 17th tick settles
// it.
void QuarnStage26::shake() {
    if (shopkeeper.isLive()) {
        callShopkeeper();
        become(Hero::Scolded);
        oyajiKansiOnFlg = false;
        winCard(Caught);
    } else if (shActCnt++ < SH_ACT_YURASHI_FRAME) {
        target->jiggle();
    } else {
        target->settle();
        become(Hero::InLine);
        stepBack("FRAME_DEFAULT");
    }
}

// Tick 1 turns the crank, tick 58 dispenses, and tick 85 finds the count at 84 and moves on to the
// prize or to the shopkeeper.
void QuarnStage26::playGacha() {
    if (shActCnt == 0) target->turnCrank();
    if (shActCnt < SH_ACT_GACHA_FRAME) {
        if (++shActCnt == GACHA_DISPENSES) dispense();
    } else if (target == &gacha1) {
        openCapsule();
    } else {
        become(Hero::Nervous);
        sh.hide();
        sh_odo.gotoAndPlay(2);
        oyajiKansiOnFlg = false;
        oyaji_mc.gotoAndStop("FRAME_KANSHI");
    }
}

void QuarnStage26::dispense() {
    if (target == &gacha2) {
        child("nadare_mc").gotoAndPlay(2);
        winCard(Avalanche);
        return;
    }
    // Gold leaves prizesGiven alone, so it uses up no entry of the table.
    prize = gacha1.goldIsNext() ? GOLD : gacha1Array.at(prizesGiven++);
    gacha1.dropCapsule(prize.number);
    playSE(SE_Gacha3);
}

void QuarnStage26::openCapsule() {
    become(Hero::ShowingPrize);
    stepBack(prize.number < FIRST_JUNK_PRIZE ? "FRAME_GET" : "FRAME_GET2");
    sh.child("_in.item").gotoAndStop(prize.number);
    gacha1.takeCapsule();
    winCard(prize.card);
}

void QuarnStage26::showPrize() {
    if (shActCnt++ < SH_ACT_GET_FRAME) return;
    become(Hero::InLine);
    // Gold is tested before the coins, so it wins even when bought with the last one. Only coins
    // in the panel keep him playing, not those still lying in the shop.
    if (prize.number == GOLD.number) {
        playSE(SE_Shine);
        stepBack("FRAME_CLEAR");
        gameclear();
    } else if (holding("100YEN") > 0) {
        stepBack("FRAME_DEFAULT");
    } else {
        stepBack("FRAME_NO");
        gameover();
    }
}

void QuarnStage26::fret() {
    ++shActCnt;
    if (shActCnt == ODO_SHOPKEEPER_COMES) callShopkeeper();
    if (shActCnt == ODO_KNEELS) kneel();
    if (shActCnt > SH_ACT_ODO_FRAME) gameover();
}

// The count is compared before it grows: he kneels on the 13th tick and the game is lost on the
// 25th.
void QuarnStage26::beScolded() {
    if (shActCnt == OKORARE_KNEELS) kneel();
    if (shActCnt++ == SH_ACT_OKORARE_FRAME) gameover();
}

void QuarnStage26::callShopkeeper() {
    oyaji_mc.hide();
    child("oyaji_okoru_mc").gotoAndPlay(2);
}

// Either clip may be on view: sh after a caught shake, sh_odo after the avalanche. Only sh was
// placed beside the machine, so its x is the one to copy.
void QuarnStage26::kneel() {
    sh.hide();
    sh_odo.stop();
    sh_odo.hide();
    Clip& sh_okorare = child("sh_okorare");
    sh_okorare.setX(sh.x());
    sh_okorare.gotoAndPlay(2);
}

}  // namespace fizzwick
