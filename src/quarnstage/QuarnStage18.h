#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The museum. The hero's walk to the diamond is the stage's timeline, whose frames test what he has
/// prepared. The pharaoh's goggles show the infrared and its switch but hide a green tripwire, and the only
/// safe way out is under the diamond's table.
class QuarnStage18 final : public QuarnStage {
public:
    QuarnStage18(Main& application, GameScene& host) : QuarnStage(application, host, 18) {}

    void _start() override;

private:
    enum class Hero { Standing, Walking, Stealing, Returning, Frightened, Roped };

    void update() override;
    bool accept(const Drop& drop) override;
    bool mayTake(const Item& /*item*/) const override { return !caught(); }
    void lastFrame() override;
    void gameover() override;

    void scriptTheWalk();

    void _susumu_btn();
    void _modoru_btn();
    void _pelnar_mc2();
    void _gorgle_mc();
    void _sh_tap();
    void _sekigaiSwitch_mc();
    void _keihou_btn();
    void _diamondTable_mc();

    void releasePelnar();
    void openDoor();
    void tsutsumiGet();
    void dasshutsu1();
    void dasshutsu2();

    bool caught() const { return doorOpenFlg || keihouFlg; }
    void wearGoggles(bool worn);
    void showSecurity();
    void raiseAlarm();
    void sendPolice(int fromFrame);
    void stopInHisTracks();
    void goToScreen(int screen);
    void become(Hero state);

    Clip& sh = child("sh");
    Clip& sh_tap = child("sh_tap");
    Clip& sh_matagi1 = child("sh_matagi1");
    Clip& susumu_btn = child("susumu_btn");
    Clip& modoru_btn = child("modoru_btn");
    Clip& pelnar_mc = child("pelnar_mc");
    Clip& pelnar_mc2 = child("pelnar_mc2");
    Clip& gorgle_mc = child("gorgle_mc");
    Clip& sekigai_layer = child("sekigai_layer");
    Clip& sekigaiSwitch_mc = child("sekigaiSwitch_mc");
    Clip& keyReader_mc = child("keyReader_mc");
    Clip& keisatsu_mc = child("keisatsu_mc");
    Clip& red_layer = child("red_layer");
    Clip& diamond_mc = child("diamond_mc");
    Clip& diamondTable_mc = child("diamondTable_mc");

    Hero hero_ = Hero::Standing;
    int mainStageNo = 0;         ///< The screen he is on.
    bool toGameoverFlg = false;  ///< He is walking back.
    bool toClearFlg = false;     ///< The secret exit is open.
    bool cardKey2UseFlg = false;
    bool gorgleGetFlg = false;
    bool gorgleUseFlg = false;
    bool gorgleUseCancelFlg = false;  ///< Too late to put the goggles on.
    bool sekigaiSwitchOpenFlg = false;
    bool sekigaiSwitchOnFlg = true;
    bool doorOpenFlg = false;
    bool keihouFlg = false;       ///< The alarm runs.
    bool nusumuCanFlg = false;    ///< The diamond is within reach.
    bool tsutsumiGetFlg = false;  ///< It is in his bundle.
};

}  // namespace fizzwick
