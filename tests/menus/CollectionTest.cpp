/*
 * Plays through the card collection as a player would: paging, the viewer that steps through the
 * won cards, and the popup that unlocks a hint for a card not yet won. A MenuPlayer wins cards
 * first, then opens the collection, taps parts by their path and lets ticks pass, since taps
 * during an animation may be ignored. The tests then read texts, labels and visibility from the
 * same paths. Tick counts here are tied to the lengths of the animations, so a change to those
 * lengths shows up as a failure.
 */
#include "menus/MenuPlayer.h"
#include "popups/CollectionCard.h"
#include "runtime/ports/ExtensionProtocol.h"
#include "support/ShippedGame.h"

namespace fizzwick {
namespace {

// A page holds twelve cards, and page, slot and card count from 0: card 30 is 'DataPanel2.icon6',
// though its text reads No.031.
std::string slot(int card) {
    return "DataPanel" + std::to_string(card / 12) + ".icon" + std::to_string(card % 12);
}

/// How many pictures the small card in a slot is made of.
int layers(const MenuPlayer& player, int card) {
    // The slot's card must have a child, and the last one must be a Container, or the cast throws.
    const auto& view = *player.at(slot(card) + ".card").children().back();
    return dynamic_cast<const Container&>(view).numChildren();
}

TEST(Collection, NumbersEveryCardOverNinePages) {
    MenuPlayer player;
    player.haveWon({1});
    player.reachCollection();
    EXPECT_TRUE(player.stm.dataSceneInitFlg());
    EXPECT_FALSE(player.sees("prev_btn"));
    EXPECT_EQ(player.reads(slot(0) + ".iconNo_text"), "No.001");
    EXPECT_EQ(layers(player, 0), 1) << "a card not yet won shows only its blank";
    EXPECT_EQ(layers(player, 1), 3);

    for (int turn = 0; turn < 8; ++turn) {
        player.tap("next_btn");
        player.tick(9);
        // This tap falls while the page still turns and must be ignored; two more ticks end the
        // turn. Eight turns then lead from page 1 to page 9, and one obeyed tap back would leave
        // the count short.
        player.tap("prev_btn");
        player.tick(2);
    }
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第9页");
    EXPECT_FALSE(player.sees("next_btn"));
    EXPECT_EQ(player.reads(slot(99) + ".iconNo_text"), "No.100");
    EXPECT_EQ(player.at(slot(99) + ".rare_mark").currentFrame(), player.main.pro->getCollectionRare(99));
    EXPECT_TRUE(player.sees(slot(shipped::CARDS - 1)));
    EXPECT_FALSE(player.sees(slot(shipped::CARDS)));
}

TEST(CardViewer, StepsThroughTheWonCardsAndTurnsThePagesBehindIt) {
    MenuPlayer player;
    // Cards 1 and 4 lie on the first page and 30 on the third, so the last step has to turn two
    // pages.
    player.haveWon({1, 4, 30});
    player.reachCollection();
    const auto shown = [&] { return player.reads("collectionPop.card_mc.no_text"); };

    player.tap(slot(1));
    player.tick(4);
    player.tap("collectionPop.next_btn");
    // The text is already set while the card itself is still hidden, so it can show whether the
    // early tap moved on to No.005.
    EXPECT_EQ(shown(), "No.002") << "an arrow acted before the card had appeared";
    EXPECT_FALSE(player.sees("collectionPop.card_mc"));
    player.tick();
    EXPECT_TRUE(player.sees("collectionPop.card_mc"));
    EXPECT_FALSE(player.sees("collectionPop.prev_btn"));
    EXPECT_EQ(player.reads("collectionPop.card_mc.title_text"), player.main.pro->getCollectionTitle(1));

    player.tap("collectionPop.next_btn");
    // A step uses two holders: one carries the old card out to the left while the other brings the
    // new one in from the right.
    EXPECT_EQ(player.reads("collectionPop.centerToLeft_mc._in.no_text"), "No.002");
    EXPECT_EQ(player.reads("collectionPop.rightToCenter_mc._in.no_text"), "No.005");
    player.tick(5);
    EXPECT_FALSE(player.sees("collectionPop.rightToCenter_mc"));

    // The second page holds no won card, and is passed on the way.
    player.tap("collectionPop.next_btn");
    player.tick(10);
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第2页");
    player.tick(12);
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第3页");
    EXPECT_EQ(player.at("DataPanel2").x(), 0);
    EXPECT_EQ(shown(), "No.031");
    EXPECT_FALSE(player.sees("collectionPop.next_btn"));

    player.tapAndWait("collectionPop.prev_btn");
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第1页");
    player.tapAndWait("collectionPop.haikei");
    EXPECT_FALSE(player.sees("collectionPop"));
}

// Closed while the pages still turn toward its last card, the viewer leaves them turning, and a card tapped
// on the way is not opened.
TEST(CardViewer, ClosedDuringItsPageTurnsLetsNoCardBeTappedUntilTheyEnd) {
    MenuPlayer player;
    // Card 100 is on the ninth page (100 / 12 = 8), so one step sets off eight page turns, which
    // leaves time to close the viewer on the way.
    player.haveWon({0, 100});
    player.reachCollection();
    player.tapAndWait(slot(0));
    player.tap("collectionPop.next_btn");
    player.tap("collectionPop.haikei");
    player.tickUntil([&] { return !player.sees("collectionPop"); });

    // A page on the way lies still for the tick that it settles on.
    const auto settled = [&] {
        // Just the pages between the first and the last are looked at, which leaves 0 free to mean
        // that none lies still.
        for (int page = 1; page < 8; ++page) {
            if (player.at("DataPanel" + std::to_string(page)).x() == 0) return page;
        }
        return 0;
    };
    player.tickUntil([&] { return settled() != 0; });
    const int page = settled();
    const int clicks = player.heard("ClickSound");
    // The first card of that page is not won, so a tap that got through would sound a click and
    // open the hint popup.
    player.tapAndWait(slot(page * 12));
    EXPECT_EQ(player.heard("ClickSound"), clicks);
    EXPECT_FALSE(player.sees("collectionHintPop"));
    player.tick(MenuPlayer::SETTLING_TICKS);
    EXPECT_EQ(player.reads("pageNo_mc._text"), "第9页");
}

// The card that a step onwards would bring in is made ahead while the viewer stands open and still, and only
// then; after a step back, the one before.
TEST(CardViewer, HoldsTheNextCardReadyWhileItStandsStill) {
    MenuPlayer player;
    player.haveWon({1, 4, 30});
    player.reachCollection();
    // One entry for each holder, left before right: '-No.031' means that nothing waits on the left
    // and card 30 waits on the right.
    const auto ready = [&] {
        std::string held;
        for (const char* holder : {"leftToCenter_mc", "rightToCenter_mc"}) {
            const std::string path = "collectionPop." + std::string(holder);
            held += player.at(path).foreseen ? player.reads(path + "._in.no_text") : "-";
        }
        return held;
    };

    player.tap(slot(4));
    player.tick();
    EXPECT_EQ(ready(), "--") << "while it opens";
    EXPECT_EQ(player.reads("collectionPop.rightToCenter_mc._in.no_text"), "") << "one was made all the same";
    player.tick(12);
    EXPECT_EQ(ready(), "-No.031");

    player.tap("collectionPop.next_btn");
    EXPECT_EQ(ready(), "--") << "while a card slides";
    player.tick(6);
    EXPECT_EQ(ready(), "--") << "the last card has none after it";
    player.tap("collectionPop.prev_btn");
    player.tick(6);
    // The last step went back, so the card before is now the one made ahead, and it waits on the
    // left.
    EXPECT_EQ(ready(), "No.002-");

    player.tapAndWait("collectionPop.haikei");
    EXPECT_EQ(ready(), "--") << "once closed";
}

// Only the two cards of a step are ever on screen during it, even with the next one made ahead as the
// viewer finishes opening: a quick player steps on before then.
TEST(CardViewer, AStepShowsOnlyTheCardGoingAndTheCardComing) {
    MenuPlayer player;
    player.haveWon({1, 4, 7});
    player.reachCollection();
    player.tap(slot(1));
    // Stops on the first tick that shows the card, the earliest moment at which an arrow acts.
    player.tickUntil([&] { return player.sees("collectionPop.card_mc"); });

    player.tap("collectionPop.next_btn");
    for (int tick = 1; tick <= 24; ++tick) {
        player.tick();
        for (const char* holder : {"card_mc", "rightToCenter_mc._in", "centerToLeft_mc._in",
                                   "leftToCenter_mc._in", "centerToRight_mc._in"}) {
            const std::string path = "collectionPop." + std::string(holder);
            // A hidden holder may already contain card 7, made ahead, which is allowed as long as
            // it is not seen.
            if (!player.at(path).isShown()) continue;
            const std::string card = player.reads(path + ".no_text");
            EXPECT_TRUE(card == "No.002" || card == "No.005")
                << path << " shows " << card << " on tick " << tick;
        }
    }
    // Shows that a card really was made ahead within these ticks; without this the loop could pass
    // with nothing to catch.
    EXPECT_EQ(player.reads("collectionPop.rightToCenter_mc._in.no_text"), "No.008")
        << "made ahead in the end";
}

TEST(CardViewer, MarksEachCardWithHowItIsWonAndItsRarity) {
    struct Case {
        int card;
        std::string kind, frame;
    };
    // In rising order, because the arrow steps through the won cards by number and the loop below
    // expects the same sequence.
    const Case cases[] = {{0, "FRAME_GAMEOVER", "FRAME_RARE1"},
                          {1, "FRAME_CLEAR", "FRAME_RARE1"},
                          {3, "FRAME_ITEM", "FRAME_RARE2"},
                          {20, "FRAME_GAMEOVER", "FRAME_RARE3"}};
    MenuPlayer player;
    for (const Case& c : cases) player.stm.saveCollection(c.card);
    player.reachCollection();
    player.tapAndWait(slot(0));
    for (const Case& c : cases) {
        EXPECT_EQ(player.reads("collectionPop.card_mc.no_text"), CollectionCard::numberText(c.card));
        EXPECT_EQ(player.at("collectionPop.card_mc.type_mark").currentLabel(), c.kind) << c.card;
        EXPECT_EQ(player.at("collectionPop.card_mc.haikei").currentLabel(), c.frame) << c.card;
        player.tapAndWait("collectionPop.next_btn");
    }
}

TEST(CardViewer, HasNoShareButtonOnAndroid) {
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        MenuPlayer player(on(platform));
        player.haveWon({0});
        player.reachCollection();
        player.tapAndWait(slot(0));
        EXPECT_EQ(player.sees("collectionPop.share_btn"), platform == Platform::Ios);
    }
}

constexpr const char* UNLOCK = "collectionHintPop._in.hint_btn";
constexpr const char* HINT = "collectionHintPop._in.hint";

TEST(CardHint, AWatchedVideoUnlocksItForGoodAndOneCutShortDoesNot) {
    MenuPlayer player;
    player.reachCollection();
    player.tapAndWait(slot(7));
    EXPECT_FALSE(player.sees(HINT));

    player.tapAndWait(UNLOCK);
    // The ad hangs on the stage and not in the menu, so it is looked up from there. Closing it
    // early is what cuts the video short.
    player.tap(runtime().stage().child("house_ad.close_btn"));
    player.tick(48);
    EXPECT_FALSE(player.sees(HINT));

    player.tap(UNLOCK);
    player.tickUntil([&] { return player.sees(HINT); });
    player.tick(48);
    EXPECT_FALSE(player.sees(UNLOCK));
    EXPECT_EQ(player.reads(std::string(HINT) + ".hint_text"), player.main.pro->getCollectionHint(7));
    // Unlocking reveals the hint but does not win the card.
    EXPECT_FALSE(player.stm.isCollectionRelesed(7));

    // Card 8 comes first so that the popup is filled for another card in between: its hint must be
    // locked, and that of card 7 still open.
    for (const int card : {8, 7}) {
        player.tapAndWait("collectionHintPop._in.close_btn");
        player.tapAndWait(slot(card));
        EXPECT_EQ(player.sees(HINT), card == 7);
    }
}

/// An ad network that never has a video, and may deny having any ad at all.
class NoVideos final : public Extensions, private Extension {
public:
    // Public, so that a test can change the answer while the game runs.
    bool hasAd = false;

    Extension& open(ExtensionId /*id*/) override { return *this; }
    void poll() override {}

private:
    NativeValue call(std::string_view name, const NativeArguments& /*arguments*/) override {
        // Other calls, a request to play a video among them, get an empty value.
        return name == AdmobFunctions::HAS_AD ? NativeValue(hasAd) : NativeValue();
    }
};

TEST(CardHint, NeedsAnAdToOpenAndSaysSoWhenNoVideoCanPlay) {
    NoVideos network;
    HeadlessOptions options;
    // The options hold a pointer, so the network is declared before the player and outlives it.
    options.extensions = &network;
    MenuPlayer player(options);
    player.reachCollection();
    player.tapAndWait(slot(0));
    EXPECT_FALSE(player.sees("collectionHintPop"));

    network.hasAd = true;
    player.tapAndWait(slot(0));
    player.tapAndWait(UNLOCK);
    EXPECT_FALSE(player.sees("collectionHintPop"));
    EXPECT_TRUE(player.sees("adMovieFailPop"));
    player.tapAndWait("adMovieFailPop._in.close_btn");
    EXPECT_FALSE(player.sees("adMovieFailPop"));
    // A video that could not play leaves the hint locked.
    EXPECT_FALSE(player.stm.isCollectionHintReleased(0));
}

}  // namespace
}  // namespace fizzwick
