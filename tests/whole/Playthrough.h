#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "walk/Player.h"

namespace fizzwick::walk {

/// One save, played by finger through the menus, with the stages' own walkthroughs for the plays.
class Playthrough final {
public:
    explicit Playthrough(const HeadlessOptions& options = {});

    /// Every stage, until all of its cards are won, with the game quit and started again now and then.
    void playAll();
    Game& game() { return player_->game(); }

private:
    /// Plays as many of the stage's endings as it takes to clear it and win all its cards.
    void finish(int stage);
    void say(const std::string& lines);
    void enter(int stage, const Random& luck);
    void leave(const std::string& outcome);

    const std::map<int, std::vector<Play>> plays_;
    std::map<const Play*, Random> luck_;
    const Play nothing_;
    std::optional<Player> player_;
};

}  // namespace fizzwick::walk
