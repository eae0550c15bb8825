/*
 * Reuses a fixed set of effects that the layer holds, so that showing one adds nothing to it.
 */
#include "game/scene/TapRings.h"

#include <algorithm>

#include "game/scene/TapEffect.h"

namespace fizzwick {

TapRings::TapRings(Container& layer) {
    for (TapEffect*& ring : rings_) ring = &layer.add<TapEffect>();
}

void TapRings::showAt(Point position) {
    const auto idle = std::ranges::find(rings_, false, &TapEffect::_isActive);
    TapEffect& ring = idle != rings_.end() ? **idle : *std::ranges::max(rings_, {}, &TapEffect::age);
    // A running ring gets here only if none was idle; when even the oldest is at age 0, the tap is
    // dropped.
    if (ring._isActive() && ring.age() == 0) return;
    ring.moveTo(position);
    ring._set();
}

void TapRings::step() {
    for (TapEffect* ring : rings_) ring->play_loop();
}

}  // namespace fizzwick
