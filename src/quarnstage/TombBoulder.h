#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The boulder that guards the tomb's gold: it waits two seconds, then rolls left over whatever is there.
class TombBoulder final {
public:
    /// What a tick has brought.
    enum class Event { None, SetOff, CrushedPedestal, GoneBy };

    TombBoulder(Clip& boulder, Clip& pedestal) : iwa_mc(boulder), dai_mc(pedestal) {}

    /// One tick after the gold was taken.
    Event step();
    /// Holds the wait. A boulder that rolls already rolls on.
    void hold(bool held) { iwaStopFlg = held; }

    bool catches(const DisplayObject& hero) const;

private:
    Clip& iwa_mc;
    Clip& dai_mc;
    int iwaTaikiCnt = 0;
    bool iwaStopFlg = false;
    bool rolling_ = false;
    bool daiCrashFlg = false;
};

}  // namespace fizzwick
