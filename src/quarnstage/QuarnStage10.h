#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The school toilet, and no paper on the roll. The failed test in his bag will do; the recorder only wakes
/// the ghost, and the flush takes just so much pulling.
class QuarnStage10 final : public QuarnStage {
public:
    QuarnStage10(Main& application, GameScene& host) : QuarnStage(application, host, 10) {}
    void _start() override;

private:
    static constexpr int REVAR_TAP_CNT_MAX = 5;

    void update() override;
    bool accept(const Drop& drop) override;
    void lastFrame() override { gameclear(); }

    void _chara_sh() { fkds_mc.gotoAndPlay(2); }
    void _door_tap() { sh.child("_in").gotoAndPlay(2); }
    void _roll_tap();
    void _randoseru_mc();
    void _revar_mc();

    void toClear();
    void toGameover1();
    void toGameover2();
    void beginEnding();

    Clip& sh = child("sh");
    Clip& fkds_mc = child("fkds_mc");
    Clip& randoseru_mc = child("randoseru_mc");
    Clip& door_tap = child("door_tap");
    Clip& roll_tap = child("roll_tap");
    Clip& revar_mc = child("revar_mc");
    Clip& benki_mc = child("benki_mc");
    Clip& sh_water_mc = child("sh_water_mc");
    Clip& hanako_mc = child("hanako_mc");

    int revarTapCnt = 1;
    bool testYoushiGetFlg = false;
    bool endingFlg = false;  ///< One of the three endings has begun, and nothing can change it.
    bool toClearFlg = false;
};

}  // namespace fizzwick
