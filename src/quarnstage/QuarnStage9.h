#pragma once

#include <array>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The bungee jump. Akira's string will not hold, tied or not, and neither will a snake. Three vines plaited
/// together do, and it takes a monkey to bring them down.
class QuarnStage9 final : public QuarnStage {
public:
    QuarnStage9(Main& application, GameScene& host) : QuarnStage(application, host, 9) {}
    void _start() override;

private:
    bool accept(const Drop& drop) override;
    bool mayTake(const Item& /*item*/) const override { return !fallFlg; }

    void _lope_mc();
    void _musubu_tap();
    void _box_mc();
    void _tori_mc();
    void _tsuta(Clip& tsuta);

    void fall_tsuta(int number) { tsutas.at(number - 1)->gotoAndStop("FRAME_AFTER"); }
    void saruGetBanana() { torinosu_mc.gotoAndStop("FRAME_DEFAULT"); }
    void startShOchi();

    Clip& sh = child("sh");
    Clip& lope_mc = child("lope_mc");
    Clip& musubu_tap = child("musubu_tap");
    Clip& hebi_mc = child("hebi_mc");
    Clip& box_mc = child("box_mc");
    Clip& tori_mc = child("tori_mc");
    Clip& torinosu_mc = child("torinosu_mc");
    Clip& saru_mc = child("saru_mc");
    const std::array<Clip*, 3> tsutas{&child("tsuta1"), &child("tsuta2"), &child("tsuta3")};

    bool lopeWearFlg = false;
    bool lopeMusubiFlg = false;
    bool lope2Flg = false;  ///< He jumps on the strong vine.
    bool hebiShFlg = false;
    bool toriTapFlg = false;
    bool fallFlg = false;
};

}  // namespace fizzwick
