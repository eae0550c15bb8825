#pragma once

#include <array>
#include <string_view>

#include "quarnstage/RouletteStage.h"

namespace fizzwick {

/// Sushi roulette. Every piece on the belt is stuffed with wasabi; the only safe one is the little brother's
/// shrimp, one screen to the right.
class QuarnStage12 final : public RouletteStage {
public:
    QuarnStage12(Main& application, GameScene& host);
    void _start() override;

private:
    /// The values are the frames of a sushi picture.
    enum Kind { EBI = 1, MAGURO, TAMAGO, IKA, IKURA, EBI2, NONE };

    static std::string_view itemOf(Kind kind);
    static Kind kindOf(std::string_view item);

    bool accept(const Drop& drop) override;
    void turnStarted() override;
    void turnRing(int count) override;
    void turnEnded() override;
    void select() override;
    void serve(const Eater& eater, std::string_view pose) override;
    void bunki() override;
    void bunki2();
    void lastFrame() override;
    void showButtons() override;

    void _oto_item();
    void showBrothersMood();
    void takeFromRing(int place);
    bool putOnRing(Kind kind);
    void passPlatesOn();
    void showPlates();
    void announce(Kind kind);

    Kind& plate(int place) { return rooletItemArray.at(place); }
    int filledPlates() const;
    bool isSelectUsable() const { return filledPlates() >= std::ssize(eaters); }
    bool isSafe(const Eater& eater) const { return rooletItemArray.at(eater.place) == EBI2; }
    Kind brothersSushi() const {
        return oto_item.visible ? static_cast<Kind>(oto_item.currentFrame()) : NONE;
    }

    Clip& oto_mc = child("oto_mc");
    Clip& oto_item = child("oto_item");
    Clip& chabudai_mc = child("chabudai_mc");

    std::array<Kind, ROOLET_ITEM_NUM> rooletItemArray{EBI, MAGURO, TAMAGO, IKA, IKURA};
};

}  // namespace fizzwick
