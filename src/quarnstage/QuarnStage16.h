#pragma once

#include <string_view>

#include "quarnstage/beach/BeachStage.h"

namespace fizzwick {

/// The melon stall. Its last melon is a helmet, but the panel holds only five, so one must first go to the
/// kendo club member. Fed six, he spits the seeds at the hero.
class QuarnStage16 final : public BeachStage {
public:
    QuarnStage16(Main& application, GameScene& host) : BeachStage(application, host, 16) {}
    void _start() override;

private:
    static constexpr int SUIKA_NUM = 6;
    static constexpr int KENDO_SUIKA_CNT_MAX = 6;
    enum Card { CARD_SEEDS, CARD_HELMET };

    void update() override;
    bool accept(const Drop& drop) override;
    bool busy() const override { return ended() || toGameOverFlg || swung(); }
    void _akira_tap() override;
    void _suika(Clip& melon);
    void swingAt(std::string_view heroLabel);
    void akiraHitSh();
    void feedKendo();
    void toTaneBad();

    Clip& kendo_mc = child("kendo_mc");
    Clip& kendo_bad_mc = child("kendo_bad_mc");
    Clip& suikaWare_mc = child("suikaWare_mc");
    int suikaNokori = SUIKA_NUM;  ///< Melons left on the stall.
    int kendoSuikaCnt = 0;
    bool suburiFlg = false;      ///< He is practising, which he does only while he is in view.
    bool toGameOverFlg = false;  ///< The seed ending is under way.
};

}  // namespace fizzwick
