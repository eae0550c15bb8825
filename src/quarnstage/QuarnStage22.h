#pragma once

#include "quarnstage/TrickOrTreatStage.h"

namespace fizzwick {

/// Trick or treat. The candy under the hero's hat sends the callers away happy; the lollipop in the clock, or
/// the flag, brings out their ghost.
class QuarnStage22 final : public TrickOrTreatStage {
public:
    QuarnStage22(Main& application, GameScene& host);
    void _start() override;

private:
    bool accept(const Drop& drop) override;
    bool doorAnswers() const override { return !endingBegun(); }

    void itazura();
    void itazura_end();
    void itazura_end2();

    Clip& guest2_mc = child("guest2_mc");
    Clip& sofa_mc = child("sofa_mc");
    Clip& flag_mc = child("flag_mc");
    Clip& bigCandy = child("tokei_mc.candy_mc");

    bool sofaMoveFlg = false;
};

}  // namespace fizzwick
