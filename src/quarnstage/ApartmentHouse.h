#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The five rooms of stage 2 and the chain of favours that runs through them: the landlady's key opens the
/// vacant room, music there draws the ugly man away from his chocolate, and the young woman's chocolate pie
/// opens the handsome man's door. Tenants can be taken as items and put back.
class ApartmentHouse : public QuarnStage {
public:
    void _start() override;

protected:
    /// The rooms, by who lives there: the landlady, the ugly man, the young woman, the handsome man.
    enum Room : std::size_t { Ooya, Busamen, Onesan, Ikemen, Vacant, ROOM_NUM };

    using QuarnStage::QuarnStage;

    void update() override;
    bool accept(const Drop& drop) override;

    /// Whose item this is, if it is a person.
    static std::optional<Room> tenantOf(const Drop& drop);
    std::string_view itemOf(Room tenant) const;
    bool hasChocolatePie() const { return chocoUseFlg; }

private:
    enum class Busa { InRoom, ToFloor2, StopCDCompo, ToFloor1, None };

    Clip& room(Room number) const;
    Clip& door(Room number) const;
    Clip& tenant(Room number) const;
    bool isOpen(Room number) const { return door(number).currentLabel() == "open"; }
    bool isHome(Room number) const;
    void setDoor(Room number, bool open);
    void openDoor(Room number) { setDoor(number, true); }
    void closeDoor(Room number) { setDoor(number, false); }
    void unlock(Room number);
    void showLock(Room number);

    void _door(Room number);
    void _room(Room number);
    void _cd_mc();
    void takeTenant(Room number);
    void returnTenant(Room number);
    void switchPlayer(bool on);

    void busa_DashToFloor2();
    void busa_StopCDCompo();
    void busa_DashToFloor1();
    void busa_TurnBack();
    void busa_EnterRoom();
    void onesan_Cooking();
    void onesan_Amari();
    void ikemen_DoorOpen();

    std::array<bool, ROOM_NUM> roomLockFlg{false, true, false, true, true};
    Busa busaStat = Busa::InRoom;
    int cdPlayBusaCnt = 0;  ///< Ticks of loud music that he has put up with.
    bool cdUseFlg = false;
    bool cdCompoOnFlg = false;
    bool chocoUseFlg = false;
};

}  // namespace fizzwick
