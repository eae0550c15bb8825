/*
 * Moves the hero through a kitchen scene by charaShStat, which taps, item drops and the calls
 * registered in the constructor push onward. A tap on sh_koso starts the sneak, and shEndShinobi
 * settles it from two flags: whether kietaKachan has been called and whether the KAPPO was put on.
 * With both set he nibbles, and that clears the stage after a while unless OHASHI is dropped on
 * him first. The cooking sequence that toRyouriEnd begins has its own card and is stepped from
 * update.
 */
#include "quarnstage/QuarnStage20.h"

#include "framework/Main.h"

namespace fizzwick {

namespace {

constexpr int CARD_SCOLDED = 0;
constexpr int CARD_BURNT = 1;
constexpr int CARD_NIBBLED = 2;
constexpr int CARD_COOKED = 3;
constexpr int NIBBLE_CNT_MAX = 4 * Main::DEFALT_FPS;
constexpr int LAST_FRYING_FRAME = 60;

}  // namespace

QuarnStage20::QuarnStage20(Main& application, GameScene& host) : QuarnStage(application, host, 20) {
    for (Clip* later : {&tel_fkds, &ohashi_mc, &kappo_mc}) later->hide();
    onCall("phoneCall", [this] { phoneCall(); });
    onCall("phoneCallEnd", [this] { showLurkers(true); });
    onCall("setOhashi", [this] { ohashi_mc.show(); });
    onCall("setKappo", [this] { kappo_mc.show(); });
    onCall("kietaKachan", [this] {
        kachanKietaFlg = true;
        tel_fkds.hide();
    });
    onCall("shEndShinobi", [this] { shEndShinobi(); });
    onCall("toGameover", [this] { toGameover(); });
    onCall("toRyouriEnd", [this] { toRyouriEnd(); });
}

void QuarnStage20::_start() {
    scene.setItemCtrl();
    onTap(child("flytray_mc"), &QuarnStage20::_sh_koso);
    // The SMAPHO and the KAPPO can be taken only before the sneak begins. The OHASHI stays within
    // reach until the stage has ended, as its use comes later, during the nibbling.
    onTap(child("smapho_mc"), [this] {
        if (charaShStat == HeroStat::Crouching) pickUp(child("smapho_mc"), "SMAPHO");
    });
    onTap(kappo_mc, [this] {
        if (charaShStat == HeroStat::Crouching) pickUp(kappo_mc, "KAPPO");
    });
    onTap(ohashi_mc, [this] {
        if (!ended()) pickUp(ohashi_mc, "OHASHI");
    });
}

void QuarnStage20::update() {
    // The comparison is strict, so the clear comes on tick NIBBLE_CNT_MAX + 1 of nibbling.
    if (charaShStat == HeroStat::Nibbling && ++charaShCnt > NIBBLE_CNT_MAX) gameclear();
    if (charaShStat == HeroStat::Cooking) stepCooking();
}

bool QuarnStage20::accept(const Drop& drop) {
    // Visibility does the work of a state test: both the sneak and the SMAPHO drop hide sh_koso,
    // and the KAPPO is refused meanwhile.
    if (sh_koso.visible && drop.is("KAPPO", sh_koso)) {
        kappoUseFlg = true;
        sh_koso.gotoAndStop(2);
    } else if (charaShStat == HeroStat::Crouching && drop.is("SMAPHO", futari_mc)) {
        futari_mc.gotoAndPlay(2);
        showLurkers(false);
    } else if (charaShStat == HeroStat::Nibbling && drop.is("OHASHI", sh_tsumami)) {
        sh_tsumami.gotoAndStop(1);
        sh_kizuki.gotoAndPlay(2);
        // Leaving Nibbling stops the count in update, so the timed clear can no longer cut in.
        charaShStat = HeroStat::Inspired;
    } else {
        return false;
    }
    return true;
}

void QuarnStage20::_sh_koso() {
    if (!sh_koso.visible) return;
    sh_koso.hide();
    // sneaker() chooses by kappoUseFlg, and shEndShinobi hides the clip through the same choice.
    // Hiding sh_koso first shuts out a KAPPO drop that would make the two calls pick different
    // clips.
    sneaker().gotoAndPlay(2);
    oto_koso.gotoAndStop(2);
    charaShStat = HeroStat::Sneaking;
}

void QuarnStage20::showLurkers(bool shown) {
    sh_koso.visible = shown;
    oto_koso.visible = shown;
}

void QuarnStage20::phoneCall() {
    tel_fkds.show();
    kachan_mc1.gotoAndStop("FRAME_TEL");
    playSE(SE_Kurodenwa);
}

void QuarnStage20::shEndShinobi() {
    sneaker().hide();
    // Tested before the KAPPO, so with neither flag set he is scolded, not burnt. This branch
    // leaves the stage running; toGameover ends it.
    if (!kachanKietaFlg) {
        winCard(CARD_SCOLDED);
        child("sh_tsumamou").gotoAndPlay(2);
        kachan_mc1.gotoAndStop("FRAME_KORA");
    } else if (!kappoUseFlg) {
        winCard(CARD_BURNT);
        child("sh_achi").gotoAndPlay(2);
        child("nabe_mc._in").gotoAndStop("FRAME_BAD");
        playSE(SE_Kitchen2);
        gameover();
    } else {
        winCard(CARD_NIBBLED);
        sh_tsumami.gotoAndPlay(2);
        charaShStat = HeroStat::Nibbling;
    }
}

void QuarnStage20::toGameover() {
    kachan_mc1.hide();
    child("sh_tsumamou").hide();
    child("okorare_mc").gotoAndPlay(2);
    gameover();
}

void QuarnStage20::toRyouriEnd() {
    winCard(CARD_COOKED);
    charaShStat = HeroStat::Cooking;
    ++frameCnt;
    scene.startFade();
}

// Each of the ending's two scenes begins unseen, at the full white of a fade.
void QuarnStage20::stepCooking() {
    sh_kizuki.hide();
    oto_koso.hide();
    stepTimeline(Stepping::CountThenShow);
    if (frameCnt == LAST_FRYING_FRAME) {
        // stepTimeline has already run this tick, so the extra increment takes the count from 60
        // to 61 and the next step goes on from there.
        ++frameCnt;
        scene.startFade();
    }
}

}  // namespace fizzwick
