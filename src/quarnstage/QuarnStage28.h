#pragma once

#include <optional>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The classroom door. Akira has wedged an eraser in it; candy on the floor lures him under his own trap.
class QuarnStage28 final : public QuarnStage {
public:
    QuarnStage28(Main& application, GameScene& host);
    void _start() override;

private:
    /// The four endings, in the order of their cards.
    enum class Ending { Door, Eraser, Alarm, Candy };

    void update() override;
    bool accept(const Drop& drop) override;
    void gameclear() override;

    bool busy() const { return ending_.has_value(); }
    void beginLosing(Ending ending);
    void callAkiraAway();
    void dropEraser();

    void _door_tap();
    void _keshi_mc();
    void _kasai_btn();
    void _shoukasen_mc();
    void _ame_mc();

    void toGameOver1();
    void toGameOver2_2();
    void hitKeshi();
    void akiraFail();

    Clip& sh = child("sh");
    Clip& door_mc = child("door_mc");
    Clip& keshi_mc = child("keshi_mc");
    Clip& keshi_mc2 = child("keshi_mc2");
    Clip& shoukasen_mc = child("shoukasen_mc");
    Clip& ame_mc = child("ame_mc");
    Clip& ame_mc2 = child("ame_mc2");
    Clip& akira_shikake_mc = child("akira_shikake_mc");
    Clip& akira_ochi_mc = child("akira_ochi_mc");
    Clip& akira_ochi_mc2 = child("akira_ochi_mc2");

    std::optional<Ending> ending_;
    std::optional<int> toClearCnt;     ///< Ticks for which the alarm has rung unanswered.
    std::optional<int> toGameOverCnt;  ///< Ticks since the eraser came loose.
    bool ameGetFlg = false;
    bool akiraShikakeFlg = false;
};

}  // namespace fizzwick
