/*
 * Runs the puzzle of five rooms from taps, dropped items and calls registered by name. Each room
 * has a door, a lock flag and, except for the vacant one, a tenant who can be carried off as an
 * item and returned through accept. The music flag and busaStat drive the ugly man: update counts
 * the ticks of music while he is in, sends him upstairs, and turns him back if it stops on the
 * way. The named calls then carry him on from one walk to the next until he is home again.
 */
#include "quarnstage/ApartmentHouse.h"

#include <vector>

namespace fizzwick {

namespace {

// The count must pass this, so he leaves on the 49th tick of unbroken music.
constexpr int CD_PLAY_BUSA_CNT_MAX = 48;

struct Tenant {
    std::string_view item;
    std::string_view atHome;              ///< A child of the room.
    std::vector<std::string_view> walks;  ///< The clips that show the tenant out and about.
    std::string_view belonging;  ///< An item to take from the room while the tenant is out, and its clip.
    std::string_view belongingClip;
};

/// In the order of their rooms.
const std::array<Tenant, 4> TENANTS{{
    {"OOYA", "ooya_mc", {}, "KEY", "key_mc"},
    {"BUSAMEN", "busamen_mc", {"busa_to_floor2", "busa_compo", "busa_to_floor1"}, "ITACHOCO", "itachoco_mc"},
    {"ONESAN", "onesan_mc", {"onesan_amari"}, {}, {}},
    {"IKEMEN", "ikemen_mc", {}, {}, {}},
}};

// Her item name once chocoUseFlg is set. It has no row in TENANTS, so tenantOf and itemOf treat it
// apart.
constexpr std::string_view ONESAN_WITH_PIE = "ONESAN2";
constexpr std::string_view COOKING = "room2_mc.onesan_cooking";

}  // namespace

void ApartmentHouse::_start() {
    scene.setItemCtrl();
    onTap(child("cd_mc"), [this] { _cd_mc(); });
    for (const Room number : {Ooya, Busamen, Onesan, Ikemen, Vacant}) {
        onTap(door(number), [this, number] { _door(number); });
        onTap(room(number), [this, number] { _room(number); });
        showLock(number);
        // TENANTS has four rows, 0 to 3, and Vacant is 4, so reading its walks would run past the
        // end.
        if (number == Vacant) continue;
        for (const auto walk : TENANTS[number].walks)
            onTap(child(walk), [this, number] { takeTenant(number); });
    }

    onCall("busa_StopCDCompo", [this] { busa_StopCDCompo(); });
    onCall("busa_DashToFloor1", [this] { busa_DashToFloor1(); });
    onCall("busa_NearHome", [this] { openDoor(Busamen); });
    onCall("busa_EnterRoom", [this] { busa_EnterRoom(); });
    onCall("onesan_Daydream", [this] { startClip("heart_fkds"); });
    onCall("onesan_Amari", [this] { onesan_Amari(); });
    onCall("ikemen_DoorOpen", [this] { ikemen_DoorOpen(); });
}

// Doors and rooms.

Clip& ApartmentHouse::room(Room number) const {
    return child("room" + std::to_string(number) + "_mc");
}

Clip& ApartmentHouse::door(Room number) const {
    return child("door" + std::to_string(number) + "_mc");
}

void ApartmentHouse::setDoor(Room number, bool open) {
    // A door already in the wanted state makes no sound, so callers can open or close without
    // asking first.
    if (isOpen(number) == open) return;
    door(number).gotoAndStop(open ? "open" : "shut");
    showLock(number);
    playSE(SE_DoorOpen);
}

void ApartmentHouse::unlock(Room number) {
    roomLockFlg[number] = false;
    showLock(number);
    playSE(SE_KeyOpen);
}

void ApartmentHouse::showLock(Room number) {
    // A door without a lock_mc child is passed over.
    if (Clip* lock = door(number).find("lock_mc")) lock->visible = roomLockFlg[number];
}

// A locked door only rattles. An unlocked one swings, and opening it on the young woman also
// starts her chocolate clip, but not while her usual clip is hidden, as it is when she cooks.
void ApartmentHouse::_door(Room number) {
    if (roomLockFlg[number]) {
        playSE(SE_DoorGacha);
    } else if (isOpen(number)) {
        closeDoor(number);
    } else {
        openDoor(number);
        if (number == Onesan && tenant(Onesan).visible) startClip("choco_fkds");
    }
}

void ApartmentHouse::_room(Room number) {
    if (!isOpen(number)) return;
    if (number == Vacant) {
        // Taps do nothing until a CD has been put in, nor while the ugly man is busy at the
        // player.
        if (!cdUseFlg || busaStat == Busa::StopCDCompo) return;
        switchPlayer(!cdCompoOnFlg);
        playSE(SE_Kachi);
    } else if (isHome(number)) {
        // The tenant comes before the belonging, so the key or the chocolate can be taken only
        // once its owner is out.
        takeTenant(number);
    } else if (const Tenant& absent = TENANTS[number]; !absent.belonging.empty()) {
        Clip& belonging = room(number).child(absent.belongingClip);
        if (belonging.visible) pickUp(belonging, absent.belonging);
    }
}

void ApartmentHouse::_cd_mc() {
    Clip& cd_mc = child("cd_mc");
    // The CD leaves its place only if the panel took it. After that the label is no longer
    // "hanging", so it cannot be taken twice.
    if (cd_mc.currentLabel() == "hanging" && give("CD")) cd_mc.gotoAndStop("taken");
}

bool ApartmentHouse::accept(const Drop& drop) {
    if (roomLockFlg[Vacant] && drop.is("KEY", room(Vacant))) {
        unlock(Vacant);
        return true;
    }
    if (isOpen(Vacant) && drop.is("CD", room(Vacant))) {
        cdUseFlg = true;
        switchPlayer(true);
        return true;
    }
    if (isOpen(Onesan) && isHome(Onesan) && drop.is("ITACHOCO", room(Onesan))) {
        onesan_Cooking();
        return true;
    }
    // What is left can only be a tenant going home, and that needs the tenant's own room with its
    // door open.
    const std::optional<Room> home = tenantOf(drop);
    if (!home || !isOpen(*home) || !drop.on(room(*home))) return false;
    returnTenant(*home);
    return true;
}

// Tenants as items.

Clip& ApartmentHouse::tenant(Room number) const {
    return room(number).child(TENANTS[number].atHome);
}

bool ApartmentHouse::isHome(Room number) const {
    // Cooking hides her usual clip, so the cooking clip has to count as being at home too.
    return tenant(number).visible || (number == Onesan && child(COOKING).visible);
}

std::optional<ApartmentHouse::Room> ApartmentHouse::tenantOf(const Drop& drop) {
    if (drop.is(ONESAN_WITH_PIE)) return Onesan;
    for (const Room number : {Ooya, Busamen, Onesan, Ikemen}) {
        if (drop.is(TENANTS[number].item)) return number;
    }
    return std::nullopt;
}

std::string_view ApartmentHouse::itemOf(Room tenant) const {
    return tenant == Onesan && chocoUseFlg ? ONESAN_WITH_PIE : TENANTS[tenant].item;
}

void ApartmentHouse::takeTenant(Room number) {
    // If the panel refuses the tenant, nothing below runs and the walk goes on undisturbed.
    if (!pickUp(tenant(number), itemOf(number))) return;
    for (const auto walk : TENANTS[number].walks) child(walk).gotoAndStop(1);
    // With None neither branch of update applies, so he ignores the music until he is put back.
    if (number == Busamen) busaStat = Busa::None;
    if (number == Onesan) {
        child(COOKING).gotoAndStop(1);
        child("choco_fkds").gotoAndStop(1);
    }
}

void ApartmentHouse::returnTenant(Room number) {
    // With the pie she does not settle back in her room: her return starts the walk with the
    // leftovers.
    if (number == Onesan && chocoUseFlg) {
        onesan_Amari();
        return;
    }
    tenant(number).show();
    if (number == Busamen) busaStat = Busa::InRoom;
}

// The music and the ugly man.

void ApartmentHouse::switchPlayer(bool on) {
    cdCompoOnFlg = on;
    if (on) {
        startClip("loud_mc");
    } else {
        child("loud_mc").gotoAndStop(1);
    }
}

void ApartmentHouse::update() {
    if (busaStat == Busa::InRoom) {
        // Silence sets the count back to 0, so 40 ticks, a pause and 40 more do not drive him out.
        cdPlayBusaCnt = cdCompoOnFlg ? cdPlayBusaCnt + 1 : 0;
        if (cdPlayBusaCnt > CD_PLAY_BUSA_CNT_MAX) busa_DashToFloor2();
    } else if (busaStat == Busa::ToFloor2 && !cdCompoOnFlg) {
        busa_TurnBack();
    }
}

void ApartmentHouse::busa_DashToFloor2() {
    cdPlayBusaCnt = 0;
    // His room starts out locked. Unlocking comes first so that the lock is gone from the door
    // before it opens.
    if (roomLockFlg[Busamen]) unlock(Busamen);
    openDoor(Busamen);
    tenant(Busamen).hide();
    startClip("busa_to_floor2");
    busaStat = Busa::ToFloor2;
}

void ApartmentHouse::busa_StopCDCompo() {
    openDoor(Vacant);
    startClip("busa_compo");
    switchPlayer(false);
    // The state has to leave ToFloor2 in this same call. Otherwise the next update would find the
    // music off and turn him back.
    busaStat = Busa::StopCDCompo;
}

void ApartmentHouse::busa_DashToFloor1() {
    openDoor(Vacant);
    startClip("busa_to_floor1");
    busaStat = Busa::ToFloor1;
}

void ApartmentHouse::busa_TurnBack() {
    Clip& climb = child("busa_to_floor2");
    // The further up he was, the earlier the way down starts: at frame 30 of 40 it begins at frame
    // 10. The climb's frame must be read before the next line resets it.
    startClip("busa_to_floor1", climb.totalFrames() - climb.currentFrame());
    climb.gotoAndStop(1);
    busaStat = Busa::ToFloor1;
}

void ApartmentHouse::busa_EnterRoom() {
    closeDoor(Busamen);
    // Puts him back InRoom, where the count of music ticks can begin again. His door is shut but
    // stays unlocked.
    returnTenant(Busamen);
}

// The young woman's pie.

void ApartmentHouse::onesan_Cooking() {
    chocoUseFlg = true;
    tenant(Onesan).hide();
    child("choco_fkds").gotoAndStop(1);
    startClip(COOKING);
}

void ApartmentHouse::onesan_Amari() {
    child(COOKING).gotoAndStop(1);
    openDoor(Onesan);
    startClip("onesan_amari");
}

void ApartmentHouse::ikemen_DoorOpen() {
    unlock(Ikemen);
    openDoor(Ikemen);
}

}  // namespace fizzwick
