#pragma once

#include <string>
#include <vector>

#include "headless/ContactSheet.h"
#include "walk/Finger.h"
#include "walk/Script.h"

namespace fizzwick::walk {

/// Plays one walkthrough (docs/walkthroughs.md) on a game of its own.
class Player final {
public:
    /// `play` must outlive the player. Its `seed`, `device` and `online` lines hold over the options.
    Player(const Play& play, const HeadlessOptions& options);

    Game& game() { return game_; }

    /// Takes pictures along the way.
    void recordInto(ContactSheet& sheet);
    /// Throws `SourceError` at the first step that fails.
    void run() { run(play_.steps); }
    /// Goes on with further steps.
    void run(const std::vector<Step>& steps);
    Finger& finger() { return finger_; }

private:
    void perform(const Step& step);
    void openStage(const Step& step);
    static void markCleared(const Step& step);
    void await(const Step& step);
    void expect(const Step& step);
    void expectOutcome(const Step& step);
    void expectHolding(const Step& step);
    void expectScene(const Step& step);
    void expectText(const Step& step);
    void snap();

    const Play& play_;
    Game game_;
    Finger finger_{game_};
    ContactSheet* sheet_ = nullptr;
    Connection recording_;
    std::string caption_;
    int ticks_ = 0;
};

}  // namespace fizzwick::walk
