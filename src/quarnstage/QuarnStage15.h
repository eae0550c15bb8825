#pragma once

#include "quarnstage/grid/GridStage.h"

namespace fizzwick {

/// Slimes in the tea room, where no pushing opens the goal. With the kinako, cancel turns a slime into
/// warabi-mochi; a hero greedy enough to turn them all is eaten by his own dessert.
class QuarnStage15 final : public GridStage {
public:
    QuarnStage15(Main& application, GameScene& host);
    void ctrl_cancel() override;

private:
    enum Card { CARD_EATEN = 1, CARD_CLEAR };

    /// With the last slime his fate is sealed.
    bool acceptsInput() const override { return GridStage::acceptsInput() && anySlimeLeft(); }
    void arriveAt(grid::Cell cell) override;
    void checkAllTekiClear();
    void toGameover2();

    Clip& item0 = child("item0");  ///< The kinako.
    Clip& board3 = child("board3");
    Clip& warabi_eff = child("warabi_eff");
    Clip& gameover_mc = child("gameover_mc");
    bool kinakoGetFlg = false;
};

}  // namespace fizzwick
