#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "walk/Player.h"

namespace fizzwick {

/// A play that is fed its steps a few at a time, so that the game can be looked at in between.
class SteppedPlay : public testing::Test {
protected:
    void run(const std::string& steps) {
        player.run(walk::parsePlays("== steps\n" + steps, "test").at(0).steps);
    }
    static Clip& clip(std::string_view path) { return walk::Game::play().stage().child(path); }

    const walk::Play play{};
    walk::Player player{play, {}};
};

}  // namespace fizzwick
