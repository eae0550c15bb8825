#pragma once

#include "quarnstage/rain/RainStage.h"

namespace fizzwick {

/// Rain is coming down the street, and an umbrella leans on the post box.
class QuarnStage0 final : public RainStage {
public:
    QuarnStage0(Main& application, GameScene& host) : RainStage(application, host, 0, CHARA_SH_ATARI_WIDTH) {}

private:
    static constexpr int CHARA_SH_ATARI_WIDTH = 50;
    /// The frames of the hero's clip.
    enum HeroStat { CHARA_SH_STAT_DEFAULT = 1, CHARA_SH_STAT_KASA, CHARA_SH_STAT_FAIL, CHARA_SH_STAT_GOOD };
    enum Card { CARD_SOAKED, CARD_DRY };

    bool accept(const Drop& drop) override;
    bool isSheltered() const override { return kasaUseFlg; }
    void soak() override;
    void stayDry() override;

    bool kasaUseFlg = false;
};

}  // namespace fizzwick
