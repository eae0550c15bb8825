#pragma once

#include <array>

#include "quarnstage/rain/RainStage.h"

namespace fizzwick {

/// Three umbrellas at the bus stop, and only the green one is whole and large enough. Once the player has
/// chosen, two passers-by make off with the others.
class QuarnStage1 final : public RainStage {
public:
    QuarnStage1(Main& application, GameScene& host);

private:
    static constexpr int CHARA_SH_ATARI_WIDTH = 100;
    static constexpr int MOBU_SPEED = 30;
    /// The frames of the hero's clip.
    enum HeroStat {
        CHARA_SH_STAT_DEFAULT = 1,
        CHARA_SH_STAT_KASA_YELLOW,
        CHARA_SH_STAT_KASA_RED,
        CHARA_SH_STAT_KASA_GREEN,
        CHARA_SH_STAT_FAIL,
        CHARA_SH_STAT_FAIL_YELLOW,
        CHARA_SH_STAT_FAIL_RED,
        CHARA_SH_STAT_GOOD,
    };
    enum Card { CARD_RED, CARD_YELLOW, CARD_DRY };

    struct PasserBy {
        Clip& clip;
        Clip* umbrella = nullptr;  ///< The one he is after.
    };

    void update() override;
    bool accept(const Drop& drop) override;
    void onTaken(Item& item) override;
    bool isSheltered() const override { return sh.currentFrame() == CHARA_SH_STAT_KASA_GREEN; }
    void soak() override;
    void stayDry() override;

    Clip& kasa_yellow = child("kasa_yellow");
    Clip& kasa_red = child("kasa_red");
    Clip& kasa_green = child("kasa_green");
    std::array<PasserBy, 2> charaMobuArray{{{child("ch_mobu1")}, {child("ch_mobu2")}}};
    bool startMobuFlg = false;
};

}  // namespace fizzwick
