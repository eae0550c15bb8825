#pragma once

#include <string>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// Dodgeball, one against three. Whatever the hero does with the ball comes back to him; a circle drawn with
/// the line marker summons Akira to throw it instead.
class QuarnStage24 final : public QuarnStage {
public:
    QuarnStage24(Main& application, GameScene& host) : QuarnStage(application, host, 24) {}

    void _start() override;

private:
    bool accept(const Drop& drop) override;
    void gameclear() override;

    void addOpponent(int number);
    void aimAt(int number);
    void _sh();
    void _liner_mc();
    void nageToTeki();
    void hitHero(Clip& attack, int card);
    void akiraAttack();
    void toClear();

    bool busy() const { return toGameOverFlg || toClearFlg; }
    /// Opponents count from 1; the third is their thrower.
    Clip& teki(int number) const { return child("teki" + std::to_string(number)); }

    Clip& sh = child("sh");
    Clip& marker_mc = child("marker_mc");
    Clip& liner_mc = child("liner_mc");
    Clip& mahoujin_mc = child("mahoujin_mc");
    Clip& akira_attack_mc = child("akira_attack_mc");

    int targetNo = 1;
    bool toGameOverFlg = false;
    bool toClearFlg = false;
    bool linerGetFlg = false;
};

}  // namespace fizzwick
