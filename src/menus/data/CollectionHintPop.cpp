/*
 * Shows either a card's hint or the button that unlocks it, judged afresh on each reload from the
 * saved state. A tap on the button goes through the scene's reward video to onAdViewed, which
 * saves the unlock and opens the pop-up again through the scene.
 */
#include "menus/data/CollectionHintPop.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "menus/data/DataScene.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

CollectionHintPop::CollectionHintPop(Main& application, DataScene& host)
    : FramePopUp(application, host, "CollectionHintPop"), dataScene_(host) {}

void CollectionHintPop::_init() {
    closeOnTap(_in.child("close_btn"));
    main.myClickManager->addEventListener(hint_btn, [this] { _hint_btn(); });
}

void CollectionHintPop::_open() {
    FramePopUp::_open();
    _reload();
}

void CollectionHintPop::_reload() {
    hint.textField("hint_text").setText(main.pro->getCollectionHint(collectionNo));
    hint.visible = main.stm->isCollectionHintReleased(collectionNo);
    hint_btn.visible = !hint.visible;
}

void CollectionHintPop::_hint_btn() {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    dataScene_.playVideoReward(guard([this](bool earned) { onAdViewed(earned); }));
}

// Runs when the video reports back, and reads collectionNo only then. Without a reward nothing is
// saved, so the hint stays locked.
void CollectionHintPop::onAdViewed(bool earned) {
    if (!earned) return;
    main.stm->saveCollectionHint(collectionNo);
    dataScene_.openCollectionHintPop(collectionNo);
}

}  // namespace fizzwick
