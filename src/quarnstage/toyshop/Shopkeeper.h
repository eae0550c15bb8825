#pragma once

namespace fizzwick {

class Clip;
class DisplayObject;

/// The toy shop's owner, who looks up from his paper to the same timetable every minute.
class Shopkeeper final {
public:
    enum class Act { Rest, Watch, Feint, LongFeint };

    /// `coinBehind` is the coin that he covers again whenever he moves.
    Shopkeeper(Clip& clip, DisplayObject& coinBehind) : oyaji_mc(clip), coin_mc3(coinBehind) {}

    void tick();
    /// A shake that is under way now is caught.
    bool isLive() const { return oyajiKanshiFlg; }

private:
    void followSchedule();
    void begin(Act act);
    void stare();

    Clip& oyaji_mc;
    DisplayObject& coin_mc3;

    Act oyajiStat = Act::Rest;
    int oyajiActCnt = 0;
    int oyajiTimingLoopCnt = 0;
    bool oyajiKanshiFlg = false;
};

}  // namespace fizzwick
