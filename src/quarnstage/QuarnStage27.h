#pragma once

#include <string>
#include <string_view>

#include "quarnstage/Gifts.h"
#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The test of courage. Three scarers wait along a night path: a spider shifts Yuto, Yuto's mask fells Akira,
/// and the little brother in his umbrella can be bribed.
class QuarnStage27 final : public QuarnStage {
public:
    QuarnStage27(Main& application, GameScene& host) : QuarnStage(application, host, 27) {}

    void _start() override;

private:
    /// Whose scare the walk has halted for.
    enum class Pause { None, Yuto, Akira, Ghost };

    void update() override;
    bool accept(const Drop& drop) override;
    void lastFrame() override;

    void _susumu_btn();
    void _hitodama_mc();
    bool take(Clip& thing, std::string_view item) { return !startled && pickUp(thing, item); }

    void meetYuto();
    void meetAkira();
    void meetGhost();
    // A tick of each pause.
    void faceYuto();
    void faceAkira();
    void faceGhost();
    void halt(Pause scarer);
    void walkOn();
    void startle();
    void showHero(const std::string& label);

    bool giveToCentaur(const Drop& gift);
    bool giveToGhost(const Drop& gift);
    bool ghostWantsStrawberries() const;
    void chase();

    Clip& sh = child("sh");
    Clip& yuto_mc = child("yuto_mc");
    Clip& akira_mc = child("akira_mc");
    Clip& oto_mc = child("oto_mc");
    Clip& kenta_mc = child("kenta_mc");

    Pause pause = Pause::None;
    int pauseCnt = 0;
    Gifts centaurGifts;
    Gifts ghostGifts;
    bool startled = false;
    bool susumuFlg = false;
    bool hitodamaTapFlg = false;
    bool ichigoGetFlg = false;
    bool kumoUseFlg = false;
    bool kappaUseFlg = false;
    bool otoToujouFlg = false;    ///< The umbrella ghost is out, and takes gifts.
    bool otoOdokashiFlg = false;  ///< It has made up its mind to scare.
};

}  // namespace fizzwick
