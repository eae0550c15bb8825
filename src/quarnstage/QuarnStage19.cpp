/*
 * Serves the hero a meal as a chain of timed states. Each update first advances the guests' clock
 * and then the hero's state, and charaShCnt counts the ticks within that state. Init and LookMenu
 * wait for the player to tap a chair or a dish; the other states move on by themselves. The chosen
 * seat, the dish and the sign at the door decide whether the chain ends in gameclear() or passes
 * through die() to gameover().
 */
#include "quarnstage/QuarnStage19.h"

namespace fizzwick {

namespace {

enum Card { Sunburnt, Slimed, OvercomeByGarlic, Blessed, Fed };

// By the shop's clock.
constexpr int GUEST_A_LEAVES = 132;
constexpr int GUEST_B_LEAVES = 322;

// How long the hero's states last, and when things happen within them.
constexpr int ENTER_TICKS = 73;
constexpr int DOOR_OPENS = 48;
constexpr int COME_TICKS = 70;
constexpr int ORDER_TICKS = 48;
constexpr int WAIT_TICKS = 72;
constexpr int EAT_TICKS = 240;
constexpr int FIRST_MOUTHFUL = 24;
constexpr int PASTOR_APPROACHES = 120;
constexpr int KAIKEI_TICKS = 72;
constexpr int BACK_TICKS = 75;
constexpr int CROSS_SHINES = 20;
constexpr int DEAD_TICKS = 100;
constexpr int DEAD_BY_CROSS_TICKS = 70;

// How long the shopkeeper stands before he starts pacing.
constexpr int PATIENCE_FOR_A_SEAT = 150;
constexpr int PATIENCE_FOR_AN_ORDER = 48;

/// Counts one tick. True on the tick after the limit was reached, when the count starts afresh.
bool countTo(int& count, int limit) {
    // From 0 with a limit of 48, calls 1 to 48 count up and return false; call 49 sets 0 and
    // returns true. A state therefore lasts one tick more than its constant.
    count = count < limit ? count + 1 : 0;
    return count == 0;
}

void seatGuest(Seat& seat, Clip& guest) {
    seat.sit(guest);
    guest.gotoAndStop("FRAME_EAT");
}

void sendHome(Seat& seat, Clip& guest) {
    // The seat is freed for the hero, while the empty bowl stays on the counter.
    seat.walkOut(guest);
    guest.gotoAndStop("FRAME_BACK");
    seat.bowl().gotoAndStop("FRAME_KARA");
}

}  // namespace

void QuarnStage19::_start() {
    for (Clip* later : {&kanban_mc2, &guestD, &sh}) later->hide();
    scene.setItemCtrl();

    int number = 1;
    // Chairs are numbered from 1 and seats_ from 0, so chair1 belongs to seats_[0]. The handlers
    // keep references, so the seats must not move in memory.
    for (Seat& seat : seats_)
        onTap(child("chair" + std::to_string(number++)), [this, &seat] { _chair(seat); });
    for (const Dish dish : {Dish::Regular, Dish::Garlic, Dish::Slime})
        onTap(child("menu" + std::to_string(static_cast<int>(dish))), [this, dish] { _menu(dish); });
    onTap(kanban_mc, [this] { pickUp(kanban_mc, "KANBAN"); });
    onCall("openDoor", [this] { openDoor(); });

    seatGuest(seats_[0], guestA);
    seatGuest(seats_[1], guestB);
    seatGuest(seats_[2], child("guestC"));
    for (Clip* bowl : {&seats_[0].bowl(), &seats_[1].bowl()}) {
        bowl->show();
        bowl->gotoAndStop("FRAME_FUTSU");
    }
}

bool QuarnStage19::accept(const Drop& drop) {
    if (!drop.is("KANBAN", child("door_area"))) return false;
    kanbanUseFlg = true;
    kanban_mc2.show();
    return true;
}

void QuarnStage19::update() {
    stepGuests();
    stepHero();
}

void QuarnStage19::stepGuests() {
    if (guestCnt == GUEST_A_LEAVES) sendHome(seats_[0], guestA);
    if (guestCnt == GUEST_B_LEAVES) sendHome(seats_[1], guestB);
    // The clock stops at 323, past both departures, so each guest is sent home just once.
    if (guestCnt <= GUEST_B_LEAVES) ++guestCnt;
}

void QuarnStage19::stepHero() {
    switch (chara_sh_stat) {
        case Hero::Enter:
            if (countTo(charaShCnt, ENTER_TICKS)) {
                chara_sh_stat = Hero::Init;
                sh.show();
                child("sh_enter").hide();
            }
            // Tested after the count has moved on. When the state ends the count is 0, so the door
            // is not opened a second time.
            if (charaShCnt == DOOR_OPENS) openDoor();
            break;
        case Hero::Init: idleShopkeeper(PATIENCE_FOR_A_SEAT); break;
        case Hero::Come:
            if (countTo(charaShCnt, COME_TICKS)) shSit();
            break;
        case Hero::LookMenu: idleShopkeeper(PATIENCE_FOR_AN_ORDER); break;
        case Hero::Order:
            if (countTo(charaShCnt, ORDER_TICKS)) shWait();
            break;
        case Hero::Wait:
            if (countTo(charaShCnt, WAIT_TICKS)) shEat();
            break;
        case Hero::Eat:
            // shKaikei() resets the count to 0, so on the last tick neither test below can match
            // and overwrite the new pose.
            if (countTo(charaShCnt, EAT_TICKS)) shKaikei();
            if (charaShCnt == FIRST_MOUTHFUL) sh.gotoAndStop("FRAME_EAT");
            if (charaShCnt == PASTOR_APPROACHES) guestD_come_mc.gotoAndPlay(2);
            break;
        case Hero::Kaikei:
            if (countTo(charaShCnt, KAIKEI_TICKS)) shBack();
            break;
        case Hero::Back:
            // Comes before the count, so the meeting falls on the 21st tick of his way out.
            // Without guestD he walks on, and the 76th tick clears the stage.
            if (guestDComeFlg && charaShCnt == CROSS_SHINES) {
                meetThePastor();
            } else if (countTo(charaShCnt, BACK_TICKS)) {
                gameclear();
            }
            break;
        case Hero::Dead:
            if (countTo(charaShCnt, toGameOverCntMax)) gameover();
            break;
    }
}

void QuarnStage19::idleShopkeeper(int patience) {
    // Once he paces, the label no longer matches and counting stops until _chair() or _menu() puts
    // him back to the default.
    if (oyaji_mc.currentLabel() == "FRAME_DEFAULT" && countTo(oyajiCnt, patience))
        oyaji_mc.gotoAndStop("FRAME_WALK");
}

void QuarnStage19::openDoor() {
    child("door_mc").gotoAndPlay("FRAME_OPEN");
}

// A guest's picture covers the stool, so only a vacant one can be tapped.
void QuarnStage19::_chair(Seat& seat) {
    if (chara_sh_stat != Hero::Init) return;
    // Kept for the rest of the visit: shSit(), shEat(), shKaikei() and shBack() all work on this
    // seat.
    seat_ = &seat;
    seat.walkIn(sh);
    become(Hero::Come, "FRAME_COME");
    oyaji_mc.gotoAndStop("FRAME_DEFAULT");
    playSE(SE_Select);
}

void QuarnStage19::shSit() {
    seat_->sit(sh);
    // Compares addresses, so it asks whether this is the very same seat. The sunny one kills him
    // before he can order.
    if (seat_ != &sunnySeat()) {
        become(Hero::LookMenu, "FRAME_SIT");
        return;
    }
    die(Sunburnt, "FRAME_DEAD1", DEAD_TICKS);
    child("sunLight_mc").gotoAndPlay(2);
    playSE(SE_Shine3);
}

void QuarnStage19::_menu(Dish dish) {
    if (chara_sh_stat != Hero::LookMenu) return;
    menuNo = dish;
    become(Hero::Order, "FRAME_ORDER");
    oyaji_mc.gotoAndStop("FRAME_DEFAULT");
    playSE(SE_Select);
}

void QuarnStage19::shWait() {
    become(Hero::Wait, "FRAME_WAIT");
    oyaji_mc.gotoAndStop("FRAME_COOK");
    playSE(SE_Kitchen);
}

void QuarnStage19::shEat() {
    // Set without become() so that he keeps his waiting pose until FIRST_MOUTHFUL. The count is
    // already 0, because countTo() has just wrapped.
    chara_sh_stat = Hero::Eat;
    Clip& bowl = seat_->bowl();
    bowl.show();
    // The frame follows from the dish's number: a dish with value 1 shows frame 2. The bowl's
    // frames must keep the order of the enum.
    bowl.gotoAndStop(static_cast<int>(menuNo) + 1);
    bowl.child("gokou_eff").gotoAndPlay(2);
    oyaji_mc.gotoAndStop("FRAME_SURVE");

    if (menuNo == Dish::Slime) {
        die(Slimed, "FRAME_DEAD3", DEAD_TICKS);
        return;
    }
    // die() has replaced Eat by Dead, so the mouthful, guestD's approach and the bill are skipped.
    // Unlike the slime, the garlic still gets the serving sound.
    if (menuNo == Dish::Garlic) die(OvercomeByGarlic, "FRAME_DEAD2", DEAD_TICKS);
    playSE(SE_Shine);
}

void QuarnStage19::shKaikei() {
    become(Hero::Kaikei, "FRAME_KAIKEI");
    seat_->bowl().gotoAndStop("FRAME_KARA");
}

void QuarnStage19::shBack() {
    seat_->bowl().hide();
    seat_->walkOut(sh);
    become(Hero::Back, "FRAME_BACK");

    // The sign is looked at only now, so it works if it is hung at any time before he leaves. It
    // turns guestD back; otherwise he comes in towards the sunny seat as the hero goes out.
    if (kanbanUseFlg) {
        guestD_come_mc.gotoAndPlay("FRAME_BACK");
        return;
    }
    guestDComeFlg = true;
    guestD_come_mc.hide();
    openDoor();
    sunnySeat().walkIn(guestD);
}

void QuarnStage19::meetThePastor() {
    // Both are still walking at this point and have to stop before the death pose is set.
    sunnySeat().halt();
    seat_->halt();
    die(Blessed, "FRAME_DEAD4", DEAD_BY_CROSS_TICKS);
    guestD.child("gokou_eff").gotoAndPlay(2);
    playSE(SE_Shine3);
}

void QuarnStage19::become(Hero state, std::string_view label) {
    chara_sh_stat = state;
    // All timed states share this counter, so a change of state that left it running would cut the
    // next one short.
    charaShCnt = 0;
    sh.gotoAndStop(label);
}

void QuarnStage19::die(int card, std::string_view label, int ticks) {
    winCard(card);
    become(Hero::Dead, label);
    // The wait differs by death: 100 ticks for sun, slime and garlic, 70 for the cross. The Dead
    // state then calls gameover().
    toGameOverCntMax = ticks;
}

void QuarnStage19::gameover() {
    QuarnStage::gameover();
    playSE(SE_RetroGameover);
}

void QuarnStage19::gameclear() {
    winCard(Fed);
    QuarnStage::gameclear();
    child("sh_outside").gotoAndPlay(2);
}

}  // namespace fizzwick
