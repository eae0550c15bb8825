/*
 * Takes the yellow umbrella as the hero's shelter, and gives the two ends of the rain, soaked or
 * dry, their frame, card and outcome.
 */
#include "quarnstage/QuarnStage0.h"

namespace fizzwick {

bool QuarnStage0::accept(const Drop& drop) {
    if (!drop.is("KASA_YELLOW") || !drop.within(sh)) return false;
    openUmbrella(CHARA_SH_STAT_KASA);
    kasaUseFlg = true;
    return true;
}

void QuarnStage0::soak() {
    sh.gotoAndStop(CHARA_SH_STAT_FAIL);
    winCard(CARD_SOAKED);
    gameover();
}

void QuarnStage0::stayDry() {
    sh.gotoAndStop(CHARA_SH_STAT_GOOD);
    winCard(CARD_DRY);
    gameclear();
}

}  // namespace fizzwick
