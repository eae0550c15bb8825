#pragma once

#include <string_view>

#include "quarnstage/Baking.h"
#include "quarnstage/Cupboards.h"
#include "quarnstage/TrickOrTreatStage.h"

namespace fizzwick {

/// The witch at the door wants decorated cookies, so the hero must bake them: with an egg from her own
/// basket, and the chocolate pen that his brother trades for a candy. Any other gift she repays in eggs, or
/// worse.
class QuarnStage25 final : public TrickOrTreatStage {
public:
    QuarnStage25(Main& application, GameScene& host);
    void _start() override;

private:
    void update() override;
    bool accept(const Drop& drop) override;

    void _oto_mc();
    void _eggKago_mc();
    void handOver(const Drop& gift);
    /// The caller gives way to the clip that acts this ending.
    void playEnding(int card, std::string_view clip);

    Clip& oto_mc = child("oto_mc");
    Clip& chocopen_mc = child("chocopen_mc");
    Clip& eggKago_mc = child("eggKago_mc");
    Clip& stick_mc = child("stick_mc");
    Cupboards cupboards_;
    Baking baking_;

    bool eggGetFlg = false;
    int otoKakushiCnt = 0;
};

}  // namespace fizzwick
