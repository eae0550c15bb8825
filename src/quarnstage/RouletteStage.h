#pragma once

#include <array>
#include <string_view>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// A game of dare at a turning ring of five plates. The player turns the ring and presses select; then the
/// stage's timeline has the hero, Akira and Yuto each take a plate and eat.
///
/// Places count from the hero's, which is 0. A right turn brings him the plate of place 1.
class RouletteStage : public QuarnStage {
public:
    void _start() override;

protected:
    static constexpr int ROOLET_ITEM_NUM = 5;
    enum class Muki { Right, Left };

    struct Eater {
        Clip& clip;
        int place;
    };

    RouletteStage(Main& application, GameScene& host, int classNo);

    // What each game fills in.

    virtual void turnStarted() = 0;
    /// One tick of a turn. The count runs through the ring's frames, backwards for a left turn.
    virtual void turnRing(int count) { roolet_mc.gotoAndStop(count); }
    virtual void turnEnded() = 0;
    virtual void select();
    /// Puts an eater in a pose in which his food shows.
    virtual void serve(const Eater& eater, std::string_view pose) { eater.clip.gotoAndStop(pose); }
    /// The food takes effect.
    virtual void bunki() = 0;
    /// Shows the buttons that can be pressed at the moment.
    virtual void showButtons();

    bool choosing() const { return !rooletAnimeFlg && !selectedFlg; }
    /// The place whose plate the present turn brings to the hero.
    int arrivingPlace() const { return rooletMuki == Muki::Right ? 1 : ROOLET_ITEM_NUM - 1; }
    Clip& foodAt(int place) const;

    Clip& roolet_mc = child("roolet_mc");
    Clip& fkds_mc = child("fkds_mc");
    Clip& right_btn = child("right_btn");
    Clip& left_btn = child("left_btn");
    Clip& select_btn = child("select_btn");
    Eater hero{child("sh"), 0};
    Eater akira{child("akira_mc"), 1};
    Eater yuto{child("yuto_mc"), ROOLET_ITEM_NUM - 1};
    const std::array<const Eater*, 3> eaters{&hero, &akira, &yuto};

    const int rooletAnimeCntMax = roolet_mc.totalFrames();
    Muki rooletMuki = Muki::Right;
    bool selectedFlg = false;

private:
    void update() final;
    void startTurn(Muki muki);
    void stepTurn();
    void takeFood(const Eater& eater);
    void eat();

    bool rooletAnimeFlg = false;
    int rooletAnimeCnt = 1;
};

}  // namespace fizzwick
