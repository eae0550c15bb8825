#pragma once

#include "game/IFBullet.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace fizzwick {

/// A raindrop of the pool. It is in use exactly while it shows.
class Amatsubu final : public Container, public IFBullet {
public:
    static constexpr int FALL_SPEED = 10;

    explicit Amatsubu(const PicturePtr& picture) {
        add<Bitmap>(picture).moveTo(-picture->width() / 2, -picture->height() / 2);
        setTouchable(false);
        hide();
    }

    void _set() override { show(); }
    void _del() override { hide(); }
    void play_loop() override {
        if (visible) moveBy(0, FALL_SPEED);
    }
    bool _isActive() const override { return visible; }
};

}  // namespace fizzwick
