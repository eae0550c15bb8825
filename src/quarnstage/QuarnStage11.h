#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/zazen/Priest.h"

namespace fizzwick {

/// Zazen. Stray thoughts must be tapped away before the priest sees them. After half a minute a cat comes,
/// which gives him one of his own; after a whole minute, everyone's legs are numb.
class QuarnStage11 final : public QuarnStage {
public:
    QuarnStage11(Main& application, GameScene& host) : QuarnStage(application, host, 11) {}
    void _start() override;

private:
    enum Card { CARD_SHOUTED_AT, CARD_NUMB, CARD_CAT };
    enum class Phase { Sitting, Shouting, Numb, Cat };

    struct Sitter {
        Clip& body;
        Clip& zatsu;  ///< His thought bubble, idle on frame 1.
    };

    void update() override;
    void gameclear() override;

    void stepClock();
    void raiseThought(int sitterNo);
    void hideThoughts();
    void _zatsu(Clip& bubble);
    void _neko_mc();
    void showAll(std::string_view label);

    void toGameover(const Sitter& sitter);
    void stepShouting(bool arrived);
    void moveKatsu(const Sitter& sitter);
    void katsu();
    void charaHit();

    /// From left to right.
    std::array<Sitter, 3> charaArray{{{child("yuto"), child("zatsu1")},
                                      {child("sh"), child("zatsu2")},
                                      {child("akira"), child("zatsu3")}}};
    Priest osho{child("osho")};
    Clip& neko_mc = child("neko_mc");
    Clip& nekoRun_mc = child("nekoRun_mc");
    Clip& del_eff = child("del_eff");
    Clip& sisiodoshi_mc = child("sisiodoshi_mc");

    Phase phase_ = Phase::Sitting;
    int timeCnt = 0;
    int shibireCnt = 0;

    const Sitter* katsuTarget = nullptr;
    std::deque<const Sitter*> yoyakuKatsuArray;  ///< Those who laughed, and are next.
    bool katsuYoyakuCheckFlg = false;            ///< The last shout has landed, so he may go on to the next.
    int katsuCnt = 0;
    int katsuTimeCnt = 0;  ///< Ticks left of his pause on arriving.
};

}  // namespace fizzwick
