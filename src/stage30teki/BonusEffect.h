#pragma once

#include "stage30teki/ScoreEffect.h"

namespace fizzwick {

/// The bonus for a graze. It swells where it is, stays a while and fades.
class BonusEffect final : public ScoreEffect {
public:
    BonusEffect();

    /// Nothing happens for a negative bonus.
    void _set(int points);

private:
    void move(int tick) override;
};

}  // namespace fizzwick
