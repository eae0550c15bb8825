#pragma once

#include <cstddef>
#include <string_view>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/toyshop/CapsuleMachine.h"
#include "quarnstage/toyshop/Shopkeeper.h"

namespace fizzwick {

/// The toy shop. The first machine gives nothing but junk until it has been shaken three times behind the
/// shopkeeper's back; the second really is out of order.
class QuarnStage26 final : public QuarnStage {
public:
    QuarnStage26(Main& application, GameScene& host) : QuarnStage(application, host, 26) {}

    void _start() override;

    struct Prize {
        int number;  ///< The frame that shows it, in the capsule and in the hero's hand.
        int card;
    };

private:
    enum class Hero { InLine, Playing, ShowingPrize, Nervous, Shaking, Scolded };

    void update() override;
    bool accept(const Drop& drop) override;

    void _gacha(CapsuleMachine& machine);
    void _koshou_mc();
    bool takeCoin(Clip& coin);
    bool isFree(const CapsuleMachine& machine) const { return shStat == Hero::InLine && &machine != signOn; }

    void become(Hero state);
    void stepUpTo(CapsuleMachine& machine, Hero state, std::string_view label);
    void stepBack(std::string_view label);

    // A tick of each of the hero's states.
    void shake();
    void playGacha();
    void showPrize();
    void fret();
    void beScolded();

    void dispense();
    void openCapsule();
    void callShopkeeper();
    void kneel();

    Clip& sh = child("sh");
    Clip& sh_odo = child("sh_odo");
    Clip& oyaji_mc = child("oyaji_mc");
    Clip& koshou_mc = child("koshou_mc");
    Clip& coin_mc3 = child("coin_mc3");
    CapsuleMachine gacha1{child("gacha1")};
    CapsuleMachine gacha2{child("gacha2")};
    Shopkeeper shopkeeper{oyaji_mc, coin_mc3};
    const double shStdX = sh.x();

    Hero shStat = Hero::InLine;
    int shActCnt = 0;
    CapsuleMachine* target = &gacha1;        ///< The machine being shaken or played.
    const CapsuleMachine* signOn = &gacha2;  ///< Null while the sign is in the panel.
    Prize prize{};
    std::size_t prizesGiven = 0;
    bool oyajiKansiOnFlg = true;
    bool coin3GetFlg = false;
};

}  // namespace fizzwick
