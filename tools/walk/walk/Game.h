#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/Headless.h"

namespace fizzwick {
class GameScene;
class IFScene;
class Main;
}  // namespace fizzwick

namespace fizzwick::walk {

/// The running game as a player sees it, and what the walkthrough language's names mean in it.
class Game final {
public:
    explicit Game(const HeadlessOptions& options);

    Headless rig;
    Signal<> ticking;  ///< Before each tick that `tick` lets pass, and after it.
    Signal<> ticked;

    /// Throws if a cue has failed.
    void tick();

    /// Starts the game at the splash. If it is running, it quits first, and only its save is kept.
    static void launch();
    /// Starts the game past the splash, with the tutorial seen, and opens a stage by its class number.
    static void openStage(int classNo);
    /// The same in a game that is running, whether or not the stage has been released.
    static void changeToStage(int classNo);

    static Main& main();
    /// Null during a change of scene.
    static IFScene* scene();
    static GameScene* gameScene();
    /// Throws if no stage is being played.
    static GameScene& play();

    /// Null while there is no such thing.
    static DisplayObject* find(const std::string& target);
    /// The current stage's cards as a fresh look into the save file finds them.
    static std::vector<int> savedCards();

private:
    std::string fault_;
    Connection faulted_;
};

}  // namespace fizzwick::walk
