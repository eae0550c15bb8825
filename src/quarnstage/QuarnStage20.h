#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// Mother's tempura. A phone call gets her out of the kitchen, her apron keeps off the spitting oil, and her
/// chopsticks turn the nibbler into a cook.
class QuarnStage20 final : public QuarnStage {
public:
    QuarnStage20(Main& application, GameScene& host);
    void _start() override;

private:
    enum class HeroStat { Crouching, Sneaking, Nibbling, Inspired, Cooking };

    void update() override;
    bool accept(const Drop& drop) override;
    void lastFrame() override { gameclear(); }

    void _sh_koso();
    void phoneCall();
    void shEndShinobi();
    void toGameover();
    void toRyouriEnd();
    void stepCooking();
    void showLurkers(bool shown);
    Clip& sneaker() const { return child(kappoUseFlg ? "sh_sinobi_kappo" : "sh_sinobi"); }

    Clip& kachan_mc1 = child("kachan_mc1");
    Clip& tel_fkds = child("tel_fkds");
    Clip& ohashi_mc = child("ohashi_mc");
    Clip& kappo_mc = child("kappo_mc");
    Clip& futari_mc = child("futari_mc");
    Clip& sh_koso = child("sh_koso");
    Clip& oto_koso = child("oto_koso");
    Clip& sh_tsumami = child("sh_tsumami");
    Clip& sh_kizuki = child("sh_kizuki");

    HeroStat charaShStat = HeroStat::Crouching;
    int charaShCnt = 0;  ///< Ticks of nibbling.
    bool kachanKietaFlg = false;
    bool kappoUseFlg = false;
};

}  // namespace fizzwick
