#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/popup/PopUp.h"
#include "popups/CollectionCard.h"

namespace fizzwick {

/// The card viewer: shows one card large, and steps through a list of cards with two arrows.
class CollectionPop final : public PopUp {
public:
    /// `onCardShown` hears the card's number at the opening and after every step.
    CollectionPop(Main& application, PopUpHost& host, std::function<void(int)> onCardShown = {});

    /// The card shown. Set it, to a card of the list, before opening.
    int collectionNo = 0;
    void setCollectionNoVector(std::vector<int> cards) { collectionNoVector_ = std::move(cards); }

    void _init() override;
    void _open() override;
    void _close() override;
    void call_opened() override;
    void play_loop() override;

private:
    static constexpr int MOVE_CNT_MAX = 4;

    void browse(int direction);
    /// One of the four holders that slide a card in or out, and the card it holds.
    struct Slide {
        Clip& holder;
        CollectionCard face{holder.child("_in")};

        void show(int card);
    };

    void foreseeAhead(bool foreseen);
    void _reload();
    bool isListed(int index) const;
    bool isWon(int index) const;

    Clip& card_mc = child("card_mc");
    Clip& next_btn = child("next_btn");
    Clip& prev_btn = child("prev_btn");
    CollectionCard card_{card_mc};
    Slide rightToCenter_{child("rightToCenter_mc")};
    Slide centerToLeft_{child("centerToLeft_mc")};
    Slide leftToCenter_{child("leftToCenter_mc")};
    Slide centerToRight_{child("centerToRight_mc")};

    std::function<void(int)> onCardShown_;
    std::vector<int> collectionNoVector_;
    int indexNo_ = 0;
    bool moveFlg_ = false;  ///< The centre card is hidden while the sliding ones pass.
    int moveCnt_ = 0;
    int heading_ = 1;  ///< The way of the last step, or onwards.
};

}  // namespace fizzwick
