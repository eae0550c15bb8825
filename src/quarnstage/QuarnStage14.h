#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The walk to grandmother's, under a bees' nest. Smoke brings out a fairy with a protective suit to give;
/// a pebble brings a bear.
class QuarnStage14 final : public QuarnStage {
public:
    QuarnStage14(Main& application, GameScene& host) : QuarnStage(application, host, 14) {}
    void _start() override;

private:
    enum Card { CARD_SWARM, CARD_BEAR, CARD_CLEAR };
    enum class Henshin { Plain, Changing, Suited };

    void update() override { stepTimeline(); }
    void lastFrame() override;
    bool accept(const Drop& drop) override;
    bool mayTake(const Item& /*item*/) const override { return !susumuTapFlg; }

    /// He has set off or thrown the pebble, which settles the ending.
    bool committed() const { return susumuTapFlg || tapCancelFlg; }
    bool suited() const { return henshinStat == Henshin::Suited; }

    void scriptWalk();
    void _sh_tap();
    void bunki();
    void houseTouchaku();

    void startTouseki();
    void toujouKuma();
    void toGameOver_kuma();

    void toujouYousei();
    void _yousei_mc();
    void henshin();

    Clip& sh = child("sh");
    Clip& susumu_btn = child("susumu_btn");
    Clip& hachinosu_mc = child("hachinosu_mc");
    Clip& kemuri_mc = child("kemuri_mc");
    Clip& yousei_mc = child("yousei_mc");
    Clip& house_mc = child("house_mc");
    Henshin henshinStat = Henshin::Plain;
    bool susumuTapFlg = false;
    bool tapCancelFlg = false;
};

}  // namespace fizzwick
