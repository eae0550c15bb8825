#pragma once

#include <vector>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/chase/Monk.h"

namespace fizzwick {

/// The temple yard. Two young monks run at the hero with pails of water; lured onto their cushions, they end
/// up face to face and drench each other. The hero walks wherever the player taps.
class QuarnStage23 final : public QuarnStage {
public:
    QuarnStage23(Main& application, GameScene& host);
    void _start() override;

private:
    static constexpr int SH_MOVE_SPEED = 10;
    static constexpr int CLEAR_CNT_MAX = 72;
    static constexpr double DODGE_SHARE = 0.25;  ///< Of the way still to go, each tick.
    enum Card { CARD_CAUGHT, CARD_CLEAR };

    void update() override;
    void gameover() override;
    void gameclear() override;

    void input_point(Point target);
    void moveHero();
    void updateMonkA();
    void updateMonkB();
    void chase(Monk& monk);
    void startKozouB();
    void startClearWait();
    void dodge();
    /// Whether a wall, the tyre or the pond is in the way there.
    bool hitTestsPoint(Point point) const;
    /// Another picture of the hero takes the place and the layer of the walking one.
    void replaceHero(Clip& standIn);

    Clip& sh = child("sh");
    Clip& sh_stop = child("sh_stop");
    Clip& sh_gameover = child("sh_gameover");
    Clip& sh_clear = child("sh_clear");
    Clip& kozou_start = child("kozou_start");
    Clip& kozouB_start_mc = child("kozouB_start_mc");
    Monk kozouA{child("kozouA"), child("markA"), Monk::Side::Right};
    Monk kozouB{child("kozouB"), child("markB"), Monk::Side::Left};
    std::vector<DisplayObject*> charaArray;  ///< Layered by depth.

    Point shMove;  ///< One step of the hero's walk.
    int shStepsLeft = 0;
    bool startShFlg = false;
    bool startFlgA = false;
    bool startFlgB = false;
    bool kozouStartMCFlg = false;
    bool toClearFlg = false;
    int clearCnt = 0;
};

}  // namespace fizzwick
