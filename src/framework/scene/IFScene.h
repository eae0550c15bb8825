#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

/// The scenes that one may change to. They are named here so that none has to know another's class.
enum class SceneClass { Title, Data, Game };

/// One full screen of the game, as the scene controller drives it. Scenes are built without arguments, under
/// the curtain, and take their services from `Main::getInstance()`.
class IFScene : public Clip {
public:
    using Clip::Clip;

    /// The curtain begins to open: attach the loop, register touches, start music and ads.
    virtual void _start() = 0;
    /// One tick, while the loop is attached.
    virtual void play_loop() {}
    /// The curtain begins to close on it for good: detach the loop and drop the touches.
    virtual void _remove() = 0;
    /// It is covered, and about to leave the display.
    virtual void _delete() {}
    /// Another scene is added over it.
    virtual void _taiki() {}
    /// It comes back from waiting; called instead of `_start`.
    virtual void _fukki() {}
    /// The application is suspended, and resumed.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    /// Has `play_loop` called on every tick. Attaching twice changes nothing.
    void attachLoop();
    void detachLoop() { loop_.disconnect(); }

private:
    Connection loop_;
};

}  // namespace fizzwick
