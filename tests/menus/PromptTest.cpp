/*
 * Plays the pop-ups that ask for an answer or a review, the one that gives thanks and the one that
 * shows a picture, all in a bare scene that stands where the game scene would. The scene passes
 * its loop and its removal on to the pop-ups, and as their PromptHost opens the one that follows
 * an answer. The tests tap through MenuPlayer and then read the outcome from the status, the
 * device and what is still shown.
 */
#include "menus/MenuPlayer.h"
#include "popups/AnkeEndPop.h"
#include "popups/AnkePop.h"
#include "popups/CameraPop.h"
#include "popups/PromptHost.h"
#include "popups/ReviewPop.h"

namespace fizzwick {
namespace {

/// A scene with nothing in it but the pop-ups that the game scene borrows.
class PromptScene final : public IFScene, public PromptHost {
public:
    // Declared before the pop-ups, which take it in their initialisers: members are initialised in
    // the order of declaration.
    Main& main = Main::getInstance();
    AnkePop& anke = popUps.add<AnkePop>(*this, main, *this);
    AnkeEndPop& thanks = popUps.add<AnkeEndPop>(*this, main, *this);
    ReviewPop& review = popUps.add<ReviewPop>(*this, main, *this);
    CameraPop& camera = popUps.add<CameraPop>(*this, main, *this);

    static PromptScene& openFor(MenuPlayer& player) {
        // Has to come before the opening, which looks for the scene under SceneClass::Game.
        player.main.sceneController->registScence<PromptScene>(SceneClass::Game);
        return player.open<PromptScene>(SceneClass::Game);
    }

    void _start() override { attachLoop(); }
    void play_loop() override { popUps.play_loop(); }
    void _remove() override { popUps._remove(); }
    void openAnkeEndPop() override { openPopUp(thanks); }
    void openReviewPop() override { openPopUp(review); }
};

TEST(Prompts, EveryAnswerMovesTheReviewStepOnce) {
    constexpr const char* BAD = "ankePop._in.btn1";
    constexpr const char* NOT_GOOD = "ankePop._in.btn2";
    constexpr const char* GOOD = "ankePop._in.btn3";
    constexpr const char* DECLINE = "reviewPop._in.close_btn";
    constexpr const char* REVIEW = "reviewPop._in.review_btn";
    struct Case {
        int step;
        std::vector<std::string> taps;
        int result;
        bool thanked;
    };
    // Take {0, {GOOD, REVIEW}, 2, true}: the third answer gives result 2 and brings the review
    // pop-up, whose button opens the page and brings the thanks. Two pop-ups were answered, yet
    // the step goes from 0 to 1. At steps 1 and 2 the review pop-up opens directly and the result
    // stays -1.
    const std::vector<Case> cases{
        {0, {BAD}, 0, true},          {0, {NOT_GOOD}, 1, true},  {0, {GOOD, DECLINE}, 2, true},
        {0, {GOOD, REVIEW}, 2, true}, {1, {DECLINE}, -1, false}, {1, {REVIEW}, -1, true},
        {2, {DECLINE}, -1, false},    {2, {REVIEW}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.back() + " at step " + std::to_string(c.step));
        HeadlessOptions options = on(Platform::Ios);
        options.settings.reviewUrl = "https://example.org/review";
        MenuPlayer player(options);
        player.stm.setReviewYudoStat(c.step);
        PromptScene& scene = PromptScene::openFor(player);
        // The cast gives both branches the common type PopUp, without which the conditional would
        // not compile.
        scene.openPopUp(c.step == 0 ? static_cast<PopUp&>(scene.anke) : scene.review);

        // Twelve ticks in, the pop-up is still opening and must drop the tap; the 24 ticks that
        // follow let it finish.
        player.tick(12);
        player.tapAndWait(c.taps.front());
        ASSERT_EQ(player.stm.reviewYudoStat(), c.step) << "a tap during the opening counted";
        for (const std::string& button : c.taps) {
            player.tap(button);
            player.tapAndWait(button);  // An impatient second tap, while it closes.
        }

        const bool reviewed = c.taps.back() == REVIEW;
        EXPECT_EQ(player.stm.reviewYudoStat(), c.step + 1);
        EXPECT_EQ(player.stm.ankeResult(), c.result);
        EXPECT_EQ(AnkePop::wasAnswered(), c.step == 0);
        EXPECT_EQ(player.stm.reviewDoneFlg(), reviewed);
        EXPECT_EQ(player.rig.device.openedUrls.size(), reviewed ? 1U : 0U);
        ASSERT_EQ(player.sees("ankeEndPop"), c.thanked);
        if (c.thanked) player.tapAndWait("ankeEndPop._in.close_btn");
        EXPECT_FALSE(player.sees("ankePop") || player.sees("reviewPop") || player.sees("ankeEndPop"));
    }
}

TEST(Screenshot, ShowsEachPictureAndLetsGoOfItWhenItCloses) {
    MenuPlayer player;
    PromptScene& scene = PromptScene::openFor(player);
    const auto& shown = scene.childAs<Bitmap>("cameraPop.bitmap");
    for (int shot = 0; shot < 2; ++shot) {
        PicturePtr picture = Picture::capture(Clip("IMG_Tweet"), {0, 0, 640, 860});
        // Watches the picture without keeping it alive, and has to be taken before the move below
        // empties the pointer.
        const std::weak_ptr<const Picture> watched = picture;
        scene.camera.setBitmapdata(std::move(picture));
        scene.openPopUp(scene.camera);
        player.tick(11);
        player.tapAndWait("cameraPop.close_btn");
        // The first tap came during the opening, so the pop-up is still open; the second one
        // closes it.
        ASSERT_TRUE(scene.camera.isOpened());
        EXPECT_EQ(shown.picture, watched.lock());
        EXPECT_EQ(shown.globalBounds(), player.at("cameraPop.bitmap_dummy").globalBounds());

        player.tapAndWait("cameraPop.close_btn");
        EXPECT_TRUE(watched.expired());
    }
}

}  // namespace
}  // namespace fizzwick
