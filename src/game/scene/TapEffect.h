#pragma once

#include "game/IFBullet.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// A ring that grows and fades where the player pressed.
class TapEffect final : public Clip, public IFBullet {
public:
    TapEffect();

    void _set() override;
    void _del() override;
    void play_loop() override;
    bool _isActive() const override { return visible; }

    /// Ticks since it started.
    int age() const { return cnt; }

private:
    int cnt = 0;
};

}  // namespace fizzwick
