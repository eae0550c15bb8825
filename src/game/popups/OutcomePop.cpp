/*
 * Runs the sequence that the outcome pop-ups share. _open settles review mode and the layout,
 * call_opened starts the logo and the ad, and the animation's call_logoDispEnd then brings in the
 * new cards and the buttons. sinsaModeFlg ties these steps together: once set, it is not cleared
 * here, and it keeps startAd from starting an ad. Closing, removal and toHaimen stop the ad, and
 * toSaizenmen starts it again.
 */
#include "game/popups/OutcomePop.h"

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "framework/util/MyFuncs.h"
#include "game/GameScene.h"
#include "popups/CardView.h"
#include "runtime/display/TextField.h"
#include "services/UMeng.h"

namespace fizzwick {

namespace {

constexpr double FADE_SEC = 0.5;
constexpr double REVIEW_SHIFT = 200;

}  // namespace

OutcomePop::OutcomePop(Main& application, GameScene& host, std::string_view symbol)
    : PopUp(application, host, symbol, FADE_SEC, FADE_SEC), game(host) {
    waku.hide();
    // The lambda makes the virtual call later, so a subclass's override runs even though the base
    // constructor registers it.
    onCall("call_logoDispEnd", [this] { call_logoDispEnd(); });
}

void OutcomePop::_init() {
    onClick(select_btn, [this] { game.toTitleScene(); });
    onClick(retry_btn, [this] { game.showIntersitialOnRetry(); });
    onClick(collection_btn, [this] { game.openCollectionPop(game.collectionGetNoVector(), featuredCard()); });
}

void OutcomePop::_remove() {
    PopUp::_remove();
    stopAd();
    MyFuncs::childStop(title_logo);
}

// foresee can ask before _open has set the flag, so the live check counts too; once the flag is
// set, the answer stays true.
bool OutcomePop::reviewMode() const {
    return sinsaModeFlg || !main.adManager->sinsaCheck();
}

const char* OutcomePop::boardFrame() const {
    return reviewMode() ? "FRAME_REVIEW" : "FRAME_AD";
}

void OutcomePop::foresee() {
    board.gotoAndStop(boardFrame());
    foreseen = true;
}

void OutcomePop::_open() {
    PopUp::_open();
    // The flag makes the shift happen once, however often the pop-up opens. A logo at y 100 goes
    // to 300, and a button at 700 goes to 500.
    if (!sinsaModeFlg && !main.adManager->sinsaCheck()) {
        sinsaModeFlg = true;
        title_logo.moveBy(0, REVIEW_SHIFT);
        collection_btn.moveBy(0, REVIEW_SHIFT);
        for (Clip* button : buttons) button->moveBy(0, -REVIEW_SHIFT);
    }
    // The board's actors start now, whatever it showed while foreseen.
    board.gotoAndStop("FRAME_NONE");
    board.gotoAndStop(boardFrame());
}

void OutcomePop::_close() {
    PopUp::_close();
    stopAd();
}

void OutcomePop::play_loop() {
    PopUp::play_loop();
    // ad_rectan600 belongs to main, so a closed pop-up must not follow it: an ad started for
    // another place could make waku appear here.
    if (stat() != STAT_CLOSED) waku.visible = main.ad_rectan600->is_start();
}

void OutcomePop::call_opened() {
    title_logo.gotoAndPlay(2);
    // Before the scene hears of the opening: it may cover this pop-up at once, which stops the ad.
    startAd();
    PopUp::call_opened();
}

void OutcomePop::call_logoDispEnd() {
    if (featuredCard() >= 0) showNewCards();
    for (Clip* button : buttons) button->gotoAndPlay(2);
}

int OutcomePop::featuredCard() const {
    // Cards mean nothing to a player who has not yet seen the collection.
    const std::vector<int>& cards = game.collectionGetNoVector();
    // The empty test has to come before front(), which is undefined on an empty vector. The -1
    // tells callers to leave the cards out.
    return main.stm->dataSceneInitFlg() && !cards.empty() ? cards.front() : -1;
}

void OutcomePop::reportLevelEnd(const std::string& result) const {
    // Stages count from 0 here and from 1 in the report: stageNo 4 with "failure" sends
    // {"key":"5","value":"failure"}.
    const std::string level = std::to_string(game.stageNo() + 1);
    UMeng::eventWithAttributes("levelend", R"({"key":")" + level + R"(","value":")" + result + R"("})");
}

void OutcomePop::onClick(DisplayObject& button, std::function<void()> action) {
    onTapWhileOpen(button, [this, action = std::move(action)] {
        main.soundMaster->playSE(SoundMaster::SE_Click);
        action();
    });
}

void OutcomePop::showNewCards() {
    collection_btn.child("_in.icon_mc").add<CardView>(featuredCard());
    collection_btn.textField("_in.cardNum_mc.num_text")
        .setText(std::to_string(game.collectionGetNoVector().size()));
    collection_btn.gotoAndPlay(2);
    title_logo.play();
}

void OutcomePop::startAd() {
    if (!sinsaModeFlg) main.ad_rectan600->_start(child("ad_dummy"));
}

void OutcomePop::stopAd() {
    main.ad_rectan600->_stop();
    waku.hide();
}

}  // namespace fizzwick
