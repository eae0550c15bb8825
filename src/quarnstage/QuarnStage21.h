#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The river. The hero floats down inside a big peach, toward an ogre who is fond of peaches. Three little
/// ones, shaken from the tree in time, send the ogre home content.
class QuarnStage21 final : public QuarnStage {
public:
    QuarnStage21(Main& application, GameScene& host) : QuarnStage(application, host, 21) {}

    void _start() override;
    void play_loop() override;

private:
    /// Numbered as the frames that show them.
    enum class Oni { Washing = 1, Waiting, PickingUp, CarryingTub = 5, CarryingPeach };

    void update() override;
    void gameover() override;
    void gameclear() override;

    void _momonoki_mc();
    bool getMinimomo();
    void getMinimomo2();
    void toClear();
    void become(Oni state);

    Clip& momo_mc = child("momo_mc");
    Clip& oni_mc = child("oni_mc");
    Clip& oke_mc = child("oke_mc");
    Clip& momonoki_mc = child("momonoki_mc");

    Oni oniStat = Oni::Washing;
    bool shToukaFlg = false;  ///< The hero shows through the peach.
    int minimomoCnt = 0;      ///< Little peaches shaken down.
    int minimomoGetCnt = 0;   ///< Those that the ogre has picked up.
};

}  // namespace fizzwick
