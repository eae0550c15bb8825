#pragma once

namespace fizzwick::shipped {

// The game as its tables ship it. A stage or a card added to them changes these, and with them every test
// that counts on the whole game.
inline constexpr int STAGES = 31;
inline constexpr int CARDS = 104;
inline constexpr int LAST_STAGE =
    STAGES - 1;  ///< The closing run's select number, which is its class number too.

}  // namespace fizzwick::shipped
