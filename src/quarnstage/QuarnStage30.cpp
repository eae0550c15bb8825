/*
 * Drives the closing stage as a state machine that play_loop steps once per call. The title and
 * the entrance run on stageCnt, or are cut short by a tap, and lead to GameTaiki, which waits for
 * the first steering input. During Game the hero's position is fed to the credit roll, whose
 * result ends in a crash or in Gameclear, while its listener calls add score and place effects.
 * After Gameclear the hero glides to his end position and a tick table brings on the cast and the
 * scores. States change through enter(), which also restarts stageCnt.
 */
#include "quarnstage/QuarnStage30.h"

#include <cmath>

#include "framework/Main.h"
#include "framework/sound/SoundMaster.h"
#include "framework/util/MyFuncs.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr int STAGE_CNT_TITLE = 120;
constexpr int STAGE_CNT_ENTER = 168;
constexpr Point SH_STD_POS{320, 590};
constexpr Point SH_END_POS{320, 500};
constexpr int SH_MOVE_SPEED = 6;
constexpr int SH_ENTER_SPEED = 4;
// This is 0.4 of SH_MOVE_SPEED, so he leans when the sideways part is at least 40 percent of his
// step.
constexpr double SH_LEAN_STEP = 2.4;  // On his way to the curtain call he leans into a step this long.

constexpr int KIRA_EFFECT_NUM = 30;
constexpr int POINT_EFFECT_NUM = 10;
constexpr int BONUS_EFFECT_NUM = 10;
constexpr int KIRA_PER_GRAZE = 3;
constexpr int KASURI_SE_CNT_MAX = 5;

struct Entrance {
    int tick;
    const char* who;
};
// The constructor hides these clips and stepCurtainCall starts each on its tick, counted from
// entering End. The table is searched on every tick, so its order does not matter.
constexpr std::array<Entrance, 6> CURTAIN_CALL{{{0, "sh_clear"},
                                                {36, "shugou1_mc"},
                                                {48, "shugou2_mc"},
                                                {60, "shugou3_mc"},
                                                {72, "shugou4_mc"},
                                                {96, "thankyou_logo"}}};
constexpr int SCORES_TICK = 144;
constexpr int VERDICT_TICK = 156;
constexpr int OLD_RECORD_GOES_TICK = 168;
constexpr int RECORD_CLEAR_TICK = 192;

}  // namespace

QuarnStage30::QuarnStage30(Main& application, GameScene& host)
    : QuarnStage(application, host, 30),
      credits_(child("teki_setting"), application.visibleArea(), *this),
      kiraEffects_(*this, KIRA_EFFECT_NUM, Picture::fromSymbol("IMG_KiraEffect")),
      pointEffects_(*this, POINT_EFFECT_NUM, takePointImages()),
      bonusEffects_(*this, BONUS_EFFECT_NUM) {
    for (Clip* later : {&atari_mark, &child("sh_gameover"), &score_board, &hiscore_board}) later->hide();
    for (const Entrance& entrance : CURTAIN_CALL) child(entrance.who).hide();
}

// This runs inside the constructor's initializer list, before the members declared after
// pointEffects_ exist. It must go on using nothing but the base class and static data. The images
// follow POINT_ARRAY's order, so an image's index is the grade that onPassed receives.
std::vector<PicturePtr> QuarnStage30::takePointImages() {
    std::vector<PicturePtr> images;
    for (const int points : CreditRoll::POINT_ARRAY) {
        Clip& pattern = child("point" + std::to_string(images.size()) + "_mc");
        pattern.textField("_text").setText("+" + std::to_string(points));
        // The size is read after the text is set, since a longer number can make the clip wider.
        const double w = pattern.width();
        const double h = pattern.height();
        images.push_back(MyFuncs::movieClipToBitmapData(pattern, -w / 2, -h / 2, w, h, 1, true));
        pattern.removeFromParent();
    }
    return images;
}

void QuarnStage30::_start() {
    onTap(child("tap_area"), &QuarnStage30::_tap_area);
}

// The effects are stepped before the switch and in every state, so sparks and points already
// placed play on after a crash or a clear.
void QuarnStage30::play_loop() {
    kiraEffects_.play_loop();
    pointEffects_.play_loop();
    bonusEffects_.play_loop();
    switch (stageStat) {
        case Stat::Init:
            if (scene.stageStartFlg()) startIntro();
            break;
        case Stat::Title:
            // The old count is compared, so the change comes on the 121st tick in Title, when the
            // count has gone from 0 to 120.
            if (stageCnt++ == STAGE_CNT_TITLE) enter(Stat::Enter);
            break;
        case Stat::Enter: stepEntry(); break;
        case Stat::Game: stepGame(); break;
        case Stat::Gameclear: stepToCurtainCall(); break;
        case Stat::End: stepCurtainCall(); break;
        case Stat::GameTaiki:
        case Stat::Gameover: break;
    }
}

void QuarnStage30::enter(Stat stat) {
    stageStat = stat;
    stageCnt = 0;
}

void QuarnStage30::startIntro() {
    enter(Stat::Title);
    main.soundMaster->playBGM(BGM_Main2);
    for (Clip* clip : intro_) clip->gotoAndPlay(2);
}

void QuarnStage30::stepEntry() {
    if (stageCnt++ == STAGE_CNT_ENTER) {
        gameTaiki();
    } else {
        // A step can carry him up to 3 past the mark, and the next tick corrects it: from y 592 he
        // goes to 588, then to 590.
        sh.setY(sh.y() > SH_STD_POS.y ? sh.y() - SH_ENTER_SPEED : SH_STD_POS.y);
    }
}

void QuarnStage30::_tap_area() {
    // The states are compared by their order in the enum. If the entrance ran its full length the
    // tap area is still there, and this makes a late tap harmless to the game.
    if (stageStat >= Stat::GameTaiki) return;
    // startIntro must come before gameTaiki, because it sets Title and would otherwise throw the
    // stage back to the intro.
    if (stageStat == Stat::Init) startIntro();  // Even the quickest skip has its music.
    gameTaiki();
    Clip& tap_area = child("tap_area");
    ignoreTaps(tap_area);
    tap_area.removeFromParent();
}

// Reached from the full entrance and from a skip alike, so it puts the clips and the hero where
// they belong instead of relying on how far the intro got.
void QuarnStage30::gameTaiki() {
    for (Clip* clip : intro_) {
        clip->gotoAndStop(clip->totalFrames());
        clip->show();
    }
    skip_hint.hide();
    sh.moveTo(SH_STD_POS);
    atari_mark.show();
    enter(Stat::GameTaiki);
    scene.setAction1Ctrl();
}

void QuarnStage30::ctrl_right() {
    steer(SH_MOVE_SPEED, "FRAME_UP_RIGHT");
}

void QuarnStage30::ctrl_left() {
    steer(-SH_MOVE_SPEED, "FRAME_UP_LEFT");
}

void QuarnStage30::steer(int dx, const char* lean) {
    if (stageStat != Stat::GameTaiki && stageStat != Stat::Game) return;
    // stepGame clears this after reading it, so the lean lasts until a tick passes without
    // steering.
    inputFlg = true;
    const Rect view = main.visibleArea();
    sh.setX(std::clamp(sh.x() + dx, view.left(), view.right()));
    sh.gotoAndStop(lean);
    if (stageStat == Stat::Game) return;
    // The first steering input moves him and also starts the game, which is when the intro texts
    // go.
    enter(Stat::Game);
    for (Clip* clip : intro_) clip->hide();
}

void QuarnStage30::stepGame() {
    const CreditRoll::Result result = credits_.step(sh.position());
    if (result == CreditRoll::Result::Hit) {
        crash();
        return;
    }
    if (result == CreditRoll::Result::AllGone) {
        // Leaving Game here makes steer ignore further input, so stepToCurtainCall alone moves him
        // from now on.
        enter(Stat::Gameclear);
        atari_mark.hide();
        scene.delCtrl();
        scene.delScoreBoard();
        scene.closeHeader();
    }
    if (!inputFlg) sh.gotoAndStop("FRAME_UP");
    inputFlg = false;
}

void QuarnStage30::crash() {
    sh.hide();
    Clip& sh_gameover = child("sh_gameover");
    sh_gameover.moveTo(sh.position());
    startClip(sh_gameover);
    playSE(SE_Kick);
    scene.delCtrl();
    enter(Stat::Gameover);
    gameover();
}

void QuarnStage30::onGraze(Point at, int dx) {
    // A spark that finds no place ends the loop, so it makes no sound either.
    for (int i = 0; i < KIRA_PER_GRAZE && kiraEffects_.place(at, dx); ++i) {
        // A sound restarts when it is played again, so five copies of it take turns.
        kasuriSeCnt = kasuriSeCnt % KASURI_SE_CNT_MAX + 1;
        // The count starts at 1 and is advanced before use, so the copies play as 2, 3, 4, 5, 1
        // and round again.
        playSE("SE_Kasuri" + std::to_string(kasuriSeCnt));
    }
}

void QuarnStage30::onBonus(Point at, int points) {
    scene.addScore(points);
    bonusEffects_.place(at, points);
}

void QuarnStage30::onPassed(Point at, std::size_t grade) {
    // at() throws if the grade lies outside the array.
    scene.addScore(CreditRoll::POINT_ARRAY.at(grade));
    pointEffects_.place(at, grade);
}

void QuarnStage30::stepToCurtainCall() {
    const double dx = std::trunc(SH_END_POS.x - sh.x());
    const double dy = std::trunc(SH_END_POS.y - sh.y());
    const double distance = std::trunc(std::hypot(dx, dy));
    // Closing the last few pixels in one move prevents overshooting, and it also keeps a distance
    // of 0 from reaching the divisions below.
    if (distance < SH_MOVE_SPEED) {
        enter(Stat::End);
        sh.moveTo(SH_END_POS);
        sh.gotoAndStop("FRAME_UP");
        return;
    }
    // From (200, 590) dx is 120, dy is -90 and the distance is 150, so the step is 4.8 across and
    // 3.6 up. As 4.8 is over 2.4, he leans right.
    const double stepX = dx / distance * SH_MOVE_SPEED;
    sh.moveBy(stepX, dy / distance * SH_MOVE_SPEED);
    const char* lean = stepX > 0 ? "FRAME_UP_RIGHT" : "FRAME_UP_LEFT";
    sh.gotoAndStop(std::abs(stepX) >= SH_LEAN_STEP ? lean : "FRAME_UP");
}

void QuarnStage30::stepCurtainCall() {
    const int tick = stageCnt++;
    if (tick == 0) {
        sh.hide();
        // The bowing clip must be in place before the loop below starts it on this same tick.
        child("sh_clear").moveTo(sh.position());
    }
    for (const Entrance& entrance : CURTAIN_CALL) {
        if (entrance.tick != tick) continue;
        startClip(entrance.who);
    }
    if (tick == SCORES_TICK) showScores();

    const bool record = scene.hiscoreFlg();
    if (record && tick == VERDICT_TICK) showRecord();
    if (record && tick == OLD_RECORD_GOES_TICK) hiscore_board.hide();
    // Without a record the stage is cleared at tick 156. With one, that tick shows the record
    // instead, the old one goes at 168 and the clear waits until 192.
    if (tick == (record ? RECORD_CLEAR_TICK : VERDICT_TICK)) gameclear();
}

void QuarnStage30::showScores() {
    TextField& score = score_board.textField("_text");
    score.setText("SCORE:" + std::to_string(scene.score()));
    if (scene.hiscoreFlg()) score.setTextColor(ScoreBoard::RECORD_COLOR);
    score_board.show();
    hiscore_board.textField("_text").setText("HISCORE:" + std::to_string(scene.preHiscore()));
    hiscore_board.show();
}

void QuarnStage30::showRecord() {
    score_board.hide();
    Clip& toHiscore_mc = child("toHiscore_mc");
    toHiscore_mc.textField("_in._text").setText("HISCORE:" + std::to_string(scene.score()));
    toHiscore_mc.gotoAndPlay(2);
}

}  // namespace fizzwick
