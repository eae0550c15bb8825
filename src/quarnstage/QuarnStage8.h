#pragma once

#include <string_view>

#include "quarnstage/Cupboards.h"
#include "quarnstage/Gifts.h"
#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The bag of crisps that bursts if forced. The little brother has the scissors, but hides from the centaur,
/// who leaves only when he is dressed up and sees his mate at the open window.
class QuarnStage8 final : public QuarnStage {
public:
    QuarnStage8(Main& application, GameScene& host);
    void _start() override;

private:
    /// Both changes of scene happen under the white fade, which lets one tick through at full white.
    enum class Fade { NotAsked, Asked, Swapped, Done };

    void update() override;
    bool accept(const Drop& drop) override;
    void onTaken(Item& item) override;

    void _sh();
    void _kenta_mc();
    void _curtain_mc();
    void _windows_mc();
    void _otouto_mc();
    void _otouto2();
    void brotherSpeaks();
    void brotherFallsSilent();

    bool bursting() const { return charaShTapFlg || kentaTapFlg; }
    bool windowLocked() const;
    void poseCentaur(std::string_view label);
    void mateArrives();
    void kizukuKenta();
    void stepCourtship();
    void stepClear();

    Clip& sh = child("sh");
    Clip& sh2 = child("sh2");
    Clip& kenta_mc = child("kenta_mc");
    Clip& mesu_mc = child("mesu_mc");
    Clip& curtain_mc = child("curtain_mc");
    Clip& kage = child("curtain_mc.kage");
    Clip& windows_mc = child("windows_mc");
    Clip& ichigo_mc = child("reizouko_mc.ichigo_mc");
    Clip& otouto_mc = child("sink_mc.otouto_mc");
    Clip& otouto2 = child("otouto2");
    Cupboards cupboards_;

    bool charaShTapFlg = false;
    bool kentaTapFlg = false;
    Gifts centaurGifts;
    bool kageFlg = false;        ///< The mate waits outside.
    bool kentaClearFlg = false;  ///< The centaur has noticed her.
    bool hasamiGetFlg = false;
    bool otoutoGameFlg = false;
    bool retroGameSoundFlg = false;
    Fade kentaClearStat = Fade::NotAsked;
    Fade hasamiClearStat = Fade::NotAsked;
};

}  // namespace fizzwick
