#pragma once

#include <array>
#include <string_view>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/ramen/Seat.h"

namespace fizzwick {

/// The ramen shop. The hero is a vampire: he needs the seat out of the sun, the dish without garlic or slime,
/// and the "closed" sign on the door before a pastor comes for his lunch.
class QuarnStage19 final : public QuarnStage {
public:
    QuarnStage19(Main& application, GameScene& host) : QuarnStage(application, host, 19) {}

    void _start() override;

private:
    enum class Hero { Enter, Init, Come, LookMenu, Order, Wait, Eat, Kaikei, Back, Dead };
    /// Numbered as on the menu.
    enum class Dish { Regular = 1, Garlic, Slime };

    void update() override;
    bool accept(const Drop& drop) override;
    void gameover() override;
    void gameclear() override;

    void _chair(Seat& seat);
    void _menu(Dish dish);

    void stepGuests();
    void stepHero();
    void idleShopkeeper(int patience);
    void openDoor();
    void shSit();
    void shWait();
    void shEat();
    void shKaikei();
    void shBack();
    void meetThePastor();
    void become(Hero state, std::string_view label);
    void die(int card, std::string_view label, int ticks);

    Seat& sunnySeat() { return seats_.front(); }

    Clip& sh = child("sh");
    Clip& oyaji_mc = child("oyaji_mc");
    Clip& guestA = child("guestA");
    Clip& guestB = child("guestB");
    Clip& guestD = child("guestD");
    Clip& guestD_come_mc = child("guestD_come_mc");
    Clip& kanban_mc = child("kanban_mc");
    Clip& kanban_mc2 = child("door_mc.kanban_mc2");
    std::array<Seat, 3> seats_{Seat(*this, 1), Seat(*this, 2), Seat(*this, 3)};

    Hero chara_sh_stat = Hero::Enter;
    Seat* seat_ = nullptr;  ///< The one he has chosen.
    Dish menuNo = Dish::Regular;
    int charaShCnt = 0;  ///< Ticks in his present state.
    int guestCnt = 0;
    int oyajiCnt = 0;
    int toGameOverCntMax = 0;  ///< How long he takes to die.
    bool kanbanUseFlg = false;
    bool guestDComeFlg = false;
};

}  // namespace fizzwick
