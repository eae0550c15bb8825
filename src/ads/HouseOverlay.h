#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace fizzwick {

/// What the house full-screen ad and the app wall share: a child of `Main` that waits far off the stage and
/// shows a loading mark until its page is there.
class HouseOverlay : public Clip {
protected:
    enum class Stat { NotShown, Shown, Failed };

    explicit HouseOverlay(std::string_view symbol) : Clip(symbol) { park(); }

    void park() { moveTo(-3000, -3000); }
    void unpark() {
        moveTo(0, 0);
        loading.visible = stat != Stat::Shown;
    }
    void pageShown() {
        stat = Stat::Shown;
        unpark();
    }

    Clip& loading = child("loading");
    Stat stat = Stat::NotShown;
};

}  // namespace fizzwick
