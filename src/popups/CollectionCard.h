#pragma once

#include <string>

namespace fizzwick {

class Clip;

/// Fills in a card's whole face, a `CollectionCard` clip: picture, title, number, type and rarity.
class CollectionCard final {
public:
    explicit CollectionCard(Clip& face) : face_(face) {}

    void _set(int card);
    /// -1 before the first `_set`.
    int getNumber() const { return myNumber_; }

    /// Card 0 reads "No.001".
    static std::string numberText(int card);

private:
    Clip& face_;
    int myNumber_ = -1;
};

}  // namespace fizzwick
