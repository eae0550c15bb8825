#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "runtime/core/Signal.h"
#include "walk/Player.h"

namespace fizzwick {

/// A play that is fed its steps a few at a time, so that the game can be looked at in between.
class SteppedPlay : public testing::Test {
protected:
    void run(const std::string& steps) {
        player.run(walk::parsePlays("== steps\n" + steps, "test").at(0).steps);
    }
    static Clip& clip(std::string_view path) { return walk::Game::play().stage().child(path); }
    /// Counts into `count` each start of the sound `symbol`, for as long as the connection is kept.
    [[nodiscard]] Connection countStarts(std::string symbol, int& count) {
        return player.game().rig.audio.started.connect(
            [symbol = std::move(symbol), &count](const std::string& started) {
                count += started == symbol ? 1 : 0;
            });
    }

    const walk::Play play{};
    walk::Player player{play, {}};
};

}  // namespace fizzwick
