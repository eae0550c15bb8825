/*
 * Stores the pad's links to application and scene, which must be set before `_remove` or an
 * accessor uses them.
 */
#include "game/pads/IFCtrl.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"

namespace fizzwick {

void IFCtrl::_init(Main& main, GameScene& scene) {
    main_ = &main;
    scene_ = &scene;
}

void IFCtrl::_remove() {
    main_->myClickManager->removeEventListenerAll(*this);
}

}  // namespace fizzwick
