/*
 * Counts down a wait, then rolls the boulder left by a fixed step per call, reporting at most one
 * event each time.
 */
#include "quarnstage/TombBoulder.h"

namespace fizzwick {

namespace {

constexpr int IWA_TAIKICNT_MAX = 48;
constexpr double SPEED = 15;
constexpr double TURN = 3;
constexpr double PEDESTAL_REACH = 180;
constexpr double HERO_REACH = 250;
constexpr double GONE_X = 200;

}  // namespace

TombBoulder::Event TombBoulder::step() {
    if (!rolling_) {
        // A held boulder does not count, so the wait resumes where it stopped. Calls that find 0
        // to 47 return None; the one that finds 48 sets it off.
        if (iwaStopFlg || iwaTaikiCnt++ < IWA_TAIKICNT_MAX) return Event::None;
        rolling_ = true;
        iwa_mc.show();
        return Event::SetOff;
    }
    iwa_mc.moveBy(-SPEED, 0);
    iwa_mc.setRotation(iwa_mc.rotation() - TURN);
    if (!daiCrashFlg && iwa_mc.x() < dai_mc.x() + PEDESTAL_REACH) {
        daiCrashFlg = true;
        dai_mc.gotoAndStop(2);
        return Event::CrushedPedestal;
    }
    return iwa_mc.x() < GONE_X ? Event::GoneBy : Event::None;
}

bool TombBoulder::catches(const DisplayObject& hero) const {
    return iwa_mc.x() - HERO_REACH <= hero.x();
}

}  // namespace fizzwick
