#pragma once

#include "framework/util/Glide.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

class GameScene;
class Main;

/// The bar at the top of a play: the stage's number and name, the sound switch and the menu button. It starts
/// out of view, drops in as play begins and rises when it ends.
class GameHeader final : public Clip {
public:
    GameHeader(Main& main, GameScene& scene);

    void _remove();
    void close() { closeHeaderFlg = true; }

    void stepOpening();
    void stepClosing();

private:
    Main& main_;
    const int restY_;
    Glide opening_;
    bool closeHeaderFlg = false;
    bool headerClosedFlg = false;
};

}  // namespace fizzwick
