#pragma once

#include <string>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// What the Halloween stages share: a caller who knocks until the door is opened, and a candy that the hero
/// conjures from under his hat. A gift at the open door begins the ending.
class TrickOrTreatStage : public QuarnStage {
public:
    void _start() override;

protected:
    /// `candy` is the item under the hat.
    TrickOrTreatStage(Main& application, GameScene& host, int classNo, std::string candy);

    void update() override;
    void gameclear() override;
    virtual bool doorAnswers() const { return true; }

    /// The item was let go over the caller, with the door open.
    bool offered(const Drop& drop) const { return doorOpenFlg && drop.on(guest_mc); }
    /// The caller has taken a gift, which wins this card.
    void beginEnding(int card);
    bool endingBegun() const { return endingFlg; }

    Clip& sh = child("sh");
    Clip& guest_mc = child("guest_mc");

private:
    void _sh();
    void _candy_mc();
    void _door_mc();
    void lowerHat();
    void knock() const { door_mc.child("_in").gotoAndPlay(2); }

    Clip& candy_mc = child("candy_mc");
    Clip& door_mc = child("door_mc");
    Clip& tot_fkds = child("tot_fkds");
    const std::string candy_;

    bool doorKnockStartFlg = false;
    bool doorOpenFlg = false;
    bool hatupFlg = false;  ///< The hat has risen all the way.
    bool candyGetFlg = false;
    bool endingFlg = false;
};

}  // namespace fizzwick
