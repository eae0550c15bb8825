#pragma once

#include <string>

#include "runtime/core/Registry.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

class GameScene;
class Item;
class Main;

/// All that the game scene knows of a stage. The scene builds one for each play, at its own origin.
class IFQuarnStage : public Clip {
public:
    /// The outcome. A stage reports its cards first: the scene saves them as soon as it hears one of these.
    Signal<> EVENT_CLEAR;
    Signal<> EVENT_GAMEOVER;

    /// Called once, under the title pop-up.
    virtual void _start() = 0;
    /// One tick. None comes while a pop-up is open or the white fade holds the stage.
    virtual void play_loop() = 0;
    /// Drops every touch handler that the stage registered.
    virtual void _remove() = 0;
    /// An item placed in the stage announces itself, possibly while the stage is still loading its content.
    virtual void registItem(Item& item) = 0;
    /// An item was dropped at a point of the scene, so the pan is not yet undone. True uses it up.
    virtual bool useItem(int itemNo, int x, int y) = 0;
    /// What the art covers while unpanned, with the margin of 100 on each side.
    virtual Rect getDisplayArea() const = 0;

    // A held direction comes once a tick, after `play_loop`; OK and cancel come once a press.
    virtual void ctrl_right() {}
    virtual void ctrl_left() {}
    virtual void ctrl_up() {}
    virtual void ctrl_down() {}
    virtual void ctrl_ok() {}
    virtual void ctrl_cancel() {}

protected:
    /// A stage starts empty and calls `load` once it is ready to hear from its items.
    IFQuarnStage() = default;
};

/// Stage classes by the names that `stageClassName` gives.
using StageRegistry = Registry<IFQuarnStage, Main&, GameScene&>;

inline std::string stageClassName(int classNo) {
    return "quarnstage.QuarnStage" + std::to_string(classNo);
}

}  // namespace fizzwick
