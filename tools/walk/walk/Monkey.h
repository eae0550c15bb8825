#pragma once

#include <set>
#include <string>
#include <vector>

#include "walk/Finger.h"

namespace fizzwick::walk {

/// Plays at random: taps, holds and drags anything, and has the app suspended, restarted and shown ads at the
/// worst moments. Since chance would never earn the later stages, it is taken to each in turn.
class Monkey final {
public:
    /// With a stage class it keeps to that one; with -1 it visits all.
    Monkey(const HeadlessOptions& options, int onlyStage);

    /// Throws on an error, a storage failure, or a play that will not end.
    void play(int ticks);

    Game& game() { return game_; }
    std::string whereabouts() const;
    std::string summary() const;

private:
    void act();
    void touchSomething();
    void dragSomething();
    void interrupt();
    void followThePlay();
    void pass(int ticks);

    std::vector<Clip*> shownClips() const;
    bool mayTouch(Point point) const;
    Point anywhere();
    int below(int count) { return static_cast<int>(chance_.next() * count); }
    bool oneIn(int count) { return below(count) == 0; }

    Game game_;
    Finger finger_{game_};
    Random chance_;
    const int onlyStage_;
    int nextStage_;  ///< Counts on through the stages from a random one.
    int ticks_ = 0;
    int ticksHere_ = 0;  ///< Since the last outcome, or the last jump to a stage.

    Watched<DisplayObject> play_;
    int stage_ = -1;
    bool seeingItThrough_ = false;  ///< It will not leave this play before its end.
    bool counted_ = false;
    int clears_ = 0;
    int gameovers_ = 0;
    int longestPlay_ = 0;  ///< Of those seen through, in ticks from the play's start to its outcome.
    std::set<int> stagesEnded_;
};

}  // namespace fizzwick::walk
