#pragma once

#include <functional>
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
    void play_loop() override;

private:
    static constexpr int MOVE_CNT_MAX = 4;

    void browse(int direction);
    void slideCard(std::string_view holderName, int card);
    void _reload();
    bool isListed(int index) const;
    bool isWon(int index) const;

    Clip& card_mc = child("card_mc");
    Clip& next_btn = child("next_btn");
    Clip& prev_btn = child("prev_btn");
    CollectionCard card_{card_mc};

    std::function<void(int)> onCardShown_;
    std::vector<int> collectionNoVector_;
    int indexNo_ = 0;
    bool moveFlg_ = false;  ///< The centre card is hidden while the sliding ones pass.
    int moveCnt_ = 0;
};

}  // namespace fizzwick
