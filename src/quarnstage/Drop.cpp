/*
 * Tells what a dropped item is and where it landed.
 */
#include "quarnstage/Drop.h"

#include <stdexcept>

#include "framework/data/Pro.h"
#include "framework/util/MyFuncs.h"
#include "runtime/display/Container.h"

namespace fizzwick {

bool Drop::is(std::string_view name) const {
    if (items.getItemNo(name) < 0) throw std::logic_error("the item table lacks " + std::string(name));
    return item == name;
}

bool Drop::on(const DisplayObject& target) const {
    const DisplayObject* space = target.parent();
    // The hit test needs the space of the target's parent, so a target without one is never hit.
    if (space == nullptr) return false;
    // Other parents are reached by way of global coordinates.
    const Point local = space == &stage ? point : space->globalToLocal(stage.localToGlobal(point));
    return MyFuncs::hitTestMCPoint(target, local.x, local.y);
}

bool Drop::within(const DisplayObject& target) const {
    return target.bounds(stage).contains(point);
}

}  // namespace fizzwick
