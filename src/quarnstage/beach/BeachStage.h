#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The melon split of stages 16 and 17: the hero is buried to the neck, and blindfolded Akira has the bat.
class BeachStage : public QuarnStage {
public:
    void _start() override;

protected:
    using QuarnStage::QuarnStage;

    /// Something is under way, so that nothing more can be taken and Akira ignores taps.
    virtual bool busy() const = 0;
    virtual void _akira_tap();
    bool mayTake(const Item& /*item*/) const final { return !busy(); }

    /// Akira brings the bat down, at a tap on him or at a melon on the hero. He does so once.
    void swing();
    bool swung() const { return swingFlg; }
    /// The crab on the hero, which is a game over at once.
    void pinchHero();

    Clip& sh = child("sh");
    Clip& akira_mc = child("akira_mc");

private:
    Clip& akira_tap = child("akira_tap");
    bool swingFlg = false;
};

}  // namespace fizzwick
