#pragma once

#include "runtime/display/Container.h"

namespace fizzwick {

/// A card in small, 146 by 168 round its origin: `holder.add<CardView>(card)`.
class CardView final : public Container {
public:
    /// A won card is its picture in the frame of its rarity; any other is the blank of its rarity.
    explicit CardView(int card, bool won = true);
};

}  // namespace fizzwick
