/*
 * Follows the opening of the pop-up with a chance for an interstitial and the report.
 */
#include "game/popups/ClearPop.h"

#include "game/GameScene.h"

namespace fizzwick {

void ClearPop::_open() {
    OutcomePop::_open();
    game.showIntersitialOnClear();
    reportLevelEnd("success");
}

}  // namespace fizzwick
