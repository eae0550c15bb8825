/*
 * Adds a hint button to the shared outcome pop-up, reports the failed level on opening, and
 * settles the button row once the logo has played.
 */
#include "game/popups/GameoverPop.h"

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "game/GameScene.h"
#include "services/AdmobAdvert.h"
#include "services/UMeng.h"

namespace fizzwick {

GameoverPop::GameoverPop(Main& application, GameScene& host) : OutcomePop(application, host, "GameoverPop") {
    // In this list the button shares the base's review-mode shift and starts playing with the
    // others at the logo's end.
    buttons.push_back(&hint_btn);
}

void GameoverPop::_init() {
    OutcomePop::_init();
    onClick(hint_btn, [this] { game.openFirstHint(); });
}

void GameoverPop::call_opened() {
    child("title_logo2").gotoAndPlay(2);
    OutcomePop::call_opened();
    reportLevelEnd("failure");
}

void GameoverPop::call_logoDispEnd() {
    OutcomePop::call_logoDispEnd();
    if (const int card = featuredCard(); card >= 0) {
        UMeng::eventWithLabel("achievement", std::to_string(main.pro->getCollectionStageIndex(card)));
    }
    if (!AdmobAdvert::hasAd()) {
        hint_btn.hide();
        // The other two move up to stay centred.
        const double shift = (hint_btn.x() - retry_btn.x()) / 2;
        // With retry at x 0 and hint at 100, shift is 50, and both remaining buttons slide 50
        // sideways.
        select_btn.moveBy(shift, 0);
        retry_btn.moveBy(shift, 0);
    }
}

}  // namespace fizzwick
