#include "quarnstage/Drop.h"

#include "framework/util/MyFuncs.h"
#include "runtime/display/Container.h"

namespace fizzwick {

bool Drop::on(const DisplayObject& target) const {
    const DisplayObject* space = target.parent();
    if (space == nullptr) return false;
    const Point local = space == &stage ? point : space->globalToLocal(stage.localToGlobal(point));
    return MyFuncs::hitTestMCPoint(target, local.x, local.y);
}

bool Drop::within(const DisplayObject& target) const {
    return target.bounds(stage).contains(point);
}

}  // namespace fizzwick
