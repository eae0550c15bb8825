#pragma once

#include "quarnstage/beach/BeachStage.h"

namespace fizzwick {

/// The melon split again, with one melon and a crab. Pinched, Akira hits the melon, if it is still there.
/// Blows on the hero land behind the white fade.
class QuarnStage17 final : public BeachStage {
public:
    QuarnStage17(Main& application, GameScene& host) : BeachStage(application, host, 17) {}
    void _start() override;

private:
    enum Card { CARD_MELON, CARD_CRAB, CARD_CLEAR };
    enum class Blow { None, Falling, Landed };

    void update() override;
    void lastFrame() override;
    bool accept(const Drop& drop) override;
    bool busy() const override { return kaniUseFlg || swung(); }
    void startBlow();
    void akiraHitSh();
    void akiraHitSuika();
    void akiraHitSuika2();

    Clip& suika_mc = child("suika_mc");
    Clip& kani_mc = child("kani_mc");
    Blow blow_ = Blow::None;
    bool useSuikaFlg = false;
    bool kaniUseFlg = false;
    bool toClearFlg = false;
};

}  // namespace fizzwick
