/*
 * Fills a card's face clip from the card's index, looking up its title, type and rarity in Pro and
 * turning them into texts and timeline frames.
 */
#include "popups/CollectionCard.h"

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "popups/Pictures.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

const char* typeLabel(int type) {
    if (type == Pro::COLLECTION_TYPE_GAMEOVER) return "FRAME_GAMEOVER";
    return type == Pro::COLLECTION_TYPE_CLEAR ? "FRAME_CLEAR" : "FRAME_ITEM";
}

const char* rarityLabel(int rarity) {
    if (rarity == Pro::COLLECTION_RARE_3) return "FRAME_RARE3";
    return rarity == Pro::COLLECTION_RARE_2 ? "FRAME_RARE2" : "FRAME_RARE1";
}

}  // namespace

void CollectionCard::_set(int card) {
    myNumber_ = card;
    const Pro& pro = *Main::getInstance().pro;
    const int rarity = pro.getCollectionRare(card);
    face_.textField("no_text").setText(numberText(card));
    face_.textField("title_text").setText(pro.getCollectionTitle(card));
    face_.child("type_mark").gotoAndStop(typeLabel(pro.getCollectionType(card)));
    // This mark takes the rarity itself as its frame, while the background below goes by label.
    face_.child("rare_mark").gotoAndStop(rarity);
    face_.child("haikei").gotoAndStop(rarityLabel(rarity));

    Clip& icon = face_.child("icon");
    // A face can be filled more than once, so the last picture must go first.
    icon.removeAllChildren();
    addCentred(icon, cardPicture(card));
}

std::string CollectionCard::numberText(int card) {
    constexpr std::size_t DIGITS = 3;
    std::string digits = std::to_string(card + 1);
    // Card 41 gives "42" and then "No.042". Card 999 gives "1000" and skips the padding, since the
    // unsigned difference would wrap round.
    if (digits.size() < DIGITS) digits.insert(0, DIGITS - digits.size(), '0');
    return "No." + digits;
}

}  // namespace fizzwick
