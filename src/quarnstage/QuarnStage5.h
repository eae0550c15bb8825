#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The crossing. The light takes longer to turn red than the car takes to arrive, but it keeps counting
/// while the street clock holds everything else still.
class QuarnStage5 final : public QuarnStage {
public:
    QuarnStage5(Main& application, GameScene& host);

    void _start() override;

private:
    // States, numbered as the frames that show them.
    enum class Hero { Dash = 1, Stop, Ball, Safe };
    enum class Light { Blue = 1, Yellow, Red };

    void update() override;
    bool accept(const Drop& drop) override;
    void lastFrame() override;
    void gameover() override;

    void _hokouBtn_mc();
    void _clock_tap();
    void advanceLight();
    void bunki();
    void pose(Hero state);
    /// The frame on which a clip with a running and a frozen look belongs.
    int timeLook() const { return stopFrameFlg ? 2 : 1; }

    Clip& sh = child("sh");
    Clip& singou_mc = child("singou_mc");
    Clip& sibaraku_mc = child("singou_mc.sibaraku_mc");
    Clip& hokouBtn_mc = child("hokouBtn_mc");
    Clip& clock_tap = child("clock_tap");

    Light singouStat = Light::Blue;
    int singouCnt = 0;
    bool hokouBtnFlg = false;
};

}  // namespace fizzwick
