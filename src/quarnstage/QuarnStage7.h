#pragma once

#include <optional>

#include "quarnstage/RouletteStage.h"

namespace fizzwick {

/// Cream-puff roulette. Luck is no help: the hot puff is the hero's until the magnifier has pinned it down,
/// and only then can it be turned away from him.
class QuarnStage7 final : public RouletteStage {
public:
    QuarnStage7(Main& application, GameScene& host) : RouletteStage(application, host, 7) {}
    void _start() override;

private:
    bool accept(const Drop& drop) override;
    void turnStarted() override { fkds_mc.gotoAndPlay(1); }
    void turnEnded() override;
    void bunki() override;
    void lastFrame() override;

    void _clock_mc();
    void checkShu();
    int puffAt(int place) const { return (rooletSelectCnt + place) % ROOLET_ITEM_NUM; }
    bool hasHotPuff(const Eater& eater) const;

    Clip& table_mc = child("table_mc");
    Clip& clock_mc = child("clock_mc");

    int rooletSelectCnt = 0;     ///< The puff that stands before the hero.
    std::optional<int> hotPuff;  ///< Settled by the first look.
    bool itemGetFlg = false;
};

}  // namespace fizzwick
