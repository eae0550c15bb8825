#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace fizzwick {

class GameScene;
class Main;

/// A control pad at the foot of the game scene. It starts closed.
class IFCtrl : public Clip {
public:
    /// Overrides call the base first, then register their touches.
    virtual void _init(Main& main, GameScene& scene);
    /// Drops every touch handler under the pad.
    void _remove();
    /// Comes on every free tick, open or not.
    virtual void play_loop() = 0;
    virtual void _open() = 0;
    virtual void _close() = 0;
    /// Open, and ready for input.
    virtual bool _isActive() const = 0;

protected:
    explicit IFCtrl(std::string_view symbol) : Clip(symbol) {}

    Main& main() const { return *main_; }
    GameScene& scene() const { return *scene_; }

private:
    Main* main_ = nullptr;
    GameScene* scene_ = nullptr;
};

}  // namespace fizzwick
