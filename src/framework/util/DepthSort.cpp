/*
 * Collects the child indices that the objects hold now, sorts them, and deals them out again in
 * order of y.
 */
#include "framework/util/DepthSort.h"

#include <algorithm>

namespace fizzwick::DepthSort {

void sortY(const std::vector<DisplayObject*>& objects, Container& container) {
    struct Placed {
        DisplayObject* object;
        int index;
    };
    std::vector<Placed> byDepth;
    std::vector<int> slots;
    for (DisplayObject* object : objects) {
        slots.push_back(container.childIndex(*object));
        byDepth.push_back({object, slots.back()});
    }
    std::ranges::sort(slots);
    // Stable, so objects at the same height keep their order in `objects` and do not swap places
    // between ticks.
    std::ranges::stable_sort(byDepth, {}, [](const Placed& placed) { return placed.object->y(); });
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (byDepth[k].index != slots[k]) container.setChildIndex(*byDepth[k].object, slots[k]);
    }
}

}  // namespace fizzwick::DepthSort
