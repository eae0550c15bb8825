#pragma once

#include <algorithm>
#include <vector>

#include "runtime/display/Container.h"

namespace fizzwick {

/// A fixed number of like effects, made up front on top of `layer` so that play makes none.
template <class Effect>
class EffectPool final {
public:
    template <class... Args>
    EffectPool(Container& layer, int size, const Args&... args) {
        for (int i = 0; i < size; ++i) effects_.push_back(&layer.add<Effect>(args...));
    }

    /// Starts the first idle effect. False if all are busy.
    template <class Value>
    bool place(Point at, Value value) {
        const auto idle = std::ranges::find(effects_, false, &Effect::_isActive);
        if (idle == effects_.end()) return false;
        (*idle)->moveTo(at);
        (*idle)->_set(value);
        return true;
    }

    void play_loop() {
        for (Effect* effect : effects_) effect->play_loop();
    }

private:
    std::vector<Effect*> effects_;
};

}  // namespace fizzwick
