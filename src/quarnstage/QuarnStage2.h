#pragma once

#include "quarnstage/ApartmentHouse.h"

namespace fizzwick {

/// The courtyard. A girl is about to run into the hero and fall in love with him, unless he can put a more
/// handsome neighbour in her way.
class QuarnStage2 final : public ApartmentHouse {
public:
    QuarnStage2(Main& application, GameScene& host) : ApartmentHouse(application, host, 2) {}

    void _start() override;

private:
    bool accept(const Drop& drop) override;

    void takeBack(Room tenant);
    void _susumu_btn();
    void butsukari();
    void onesan_throwPie();
    void toGameOver1();
    void toGameOver2();
    /// The frame of a clip that shows either pie.
    const char* pie() const { return hasChocolatePie() ? "chocolate" : "plain"; }

    Clip& butsukari_area = child("butsukari_area");
    Clip& susumu_btn = child("susumu_btn");

    Room standIn = Vacant;  ///< Who stands in the girl's way.
    bool susumuFlg = false;
};

}  // namespace fizzwick
