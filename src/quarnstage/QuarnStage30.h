#pragma once

#include <array>
#include <vector>

#include "quarnstage/QuarnStage.h"
#include "stage30teki/BonusEffect.h"
#include "stage30teki/CreditRoll.h"
#include "stage30teki/EffectPool.h"
#include "stage30teki/KiraEffect.h"
#include "stage30teki/PointEffect.h"

namespace fizzwick {

/// The finale. The hero rides a firework up through the closing credits, which are the last thing to dodge,
/// and takes his bow with the cast.
class QuarnStage30 final : public QuarnStage, private CreditRoll::Listener {
public:
    QuarnStage30(Main& application, GameScene& host);

    void _start() override;
    void play_loop() override;
    void ctrl_right() override;
    void ctrl_left() override;

private:
    /// In the order in which they come.
    enum class Stat { Init, Title, Enter, GameTaiki, Game, Gameover, Gameclear, End };

    void enter(Stat stat);
    void startIntro();
    void stepEntry();
    void _tap_area();
    void gameTaiki();
    void steer(int dx, const char* lean);
    void stepGame();
    void crash();
    void stepToCurtainCall();
    void stepCurtainCall();
    void showScores();
    void showRecord();

    void onGraze(Point at, int dx) override;
    void onBonus(Point at, int points) override;
    void onPassed(Point at, std::size_t grade) override;

    std::vector<PicturePtr> takePointImages();

    Clip& sh = child("sh");
    Clip& atari_mark = child("sh.atari_mark");
    Clip& skip_hint = child("skip_hint");
    Clip& score_board = child("score_board");
    Clip& hiscore_board = child("hiscore_board");
    const std::array<Clip*, 3> intro_{&child("stageTitle_mc"), &child("stageText1_mc"),
                                      &child("stageText2_mc")};
    CreditRoll credits_;
    EffectPool<KiraEffect> kiraEffects_;
    EffectPool<PointEffect> pointEffects_;
    EffectPool<BonusEffect> bonusEffects_;

    Stat stageStat = Stat::Init;
    int stageCnt = 0;
    int kasuriSeCnt = 1;
    bool inputFlg = false;  ///< He has been steered since the last tick.
};

}  // namespace fizzwick
