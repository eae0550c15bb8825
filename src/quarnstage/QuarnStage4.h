#pragma once

#include <string_view>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The glade. Everything the player does brings a jilted centaur one step nearer. Given strawberries and a
/// flower crown in time, he finds someone in the bush to give them to.
class QuarnStage4 final : public QuarnStage {
public:
    QuarnStage4(Main& application, GameScene& host);

    void _start() override;

private:
    // States, numbered as the frames that show them.
    enum class Centaur { EmptyHanded = 1, WithBerries, WithCrown, WithBoth, Kicking, LookingBack };
    enum class Bush { Quiet = 1, Shaking, Open };

    void update() override;
    bool accept(const Drop& drop) override;
    bool mayTake(const Item& /*item*/) const override { return playersTurn(); }
    void onTaken(Item& item) override;
    void lastFrame() override;
    void gameover() override;

    void _kusa_mc();
    void _bush_mc();
    void susumuKenta();
    void walk();
    void awaitPlayer();
    void toGameClear();
    void playFrom(std::string_view label);
    void become(Centaur state);
    void become(Bush state);

    bool playersTurn() const { return stopFrameFlg && !ended(); }
    bool approaching() const { return chara_kenta_stat <= Centaur::WithBoth; }
    bool hasBerries() const;
    bool hasCrown() const;

    Clip& kenta_mc = child("kenta_mc");
    Clip& bush_mc = child("bush_mc");
    Clip& kusa_mc = child("kusa_mc");

    Centaur chara_kenta_stat = Centaur::EmptyHanded;
    Bush bush_stat = Bush::Quiet;
    int stepCnt = 0;
    bool kentaWalkFlg = false;
    int kentaWalkCnt = 0;  ///< The frame of his walk cycle.
};

}  // namespace fizzwick
