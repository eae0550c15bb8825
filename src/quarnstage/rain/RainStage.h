#pragma once

#include <vector>

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

class Amatsubu;

/// A cloud crosses on the stage's timeline and rains on whatever is below. The hero clears the stage by being
/// sheltered until it has gone.
class RainStage : public QuarnStage {
public:
    void _start() override;
    /// The rain goes on after a game over.
    void play_loop() override;

protected:
    /// `heroWidth` is that of the box, round the hero's position, in which a drop hits him.
    RainStage(Main& application, GameScene& host, int classNo, int heroWidth)
        : QuarnStage(application, host, classNo), heroWidth_(heroWidth) {}

    virtual bool isSheltered() const = 0;
    /// The two endings: each shows the hero's state, wins its card and reports the outcome.
    virtual void soak() = 0;
    virtual void stayDry() = 0;

    /// Shows the hero's frame for an umbrella, which from now on catches the drops that meet it.
    void openUmbrella(int heroFrame);
    double viewLeft() const;
    double viewRight() const;

    Clip& sh = child("sh");

private:
    static constexpr int AMATSUBU_MAX = 100;
    static constexpr int AME_VOLUME = 3;
    static constexpr int CHARA_SH_ATARI_HEIGHT = 100;
    static constexpr int SUNSHINE_FRAME = 512;

    void lastFrame() final;
    void letFall(Amatsubu& drop);
    void rainFrom(const Rect& zone);

    const int heroWidth_;
    std::vector<Amatsubu*> amatsubuVector;
    int AMATSUBU_AREA_BOTTOM = 0;
    bool ameFlg = false;
};

}  // namespace fizzwick
