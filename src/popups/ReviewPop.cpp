/*
 * Runs the review prompt. Both buttons move a stored step on by one, up to 3, and close the
 * pop-up. Accepting opens the next pop-up directly, while declining leaves a flag that call_closed
 * turns into the same pop-up.
 */
#include "popups/ReviewPop.h"

#include <utility>

#include "framework/Main.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "framework/util/MyUtil.h"
#include "popups/PromptHost.h"

namespace fizzwick {

namespace {
constexpr int LAST_STEP = 3;
}

ReviewPop::ReviewPop(Main& application, PromptHost& host)
    : FramePopUp(application, host, "ReviewPop"), prompts_(host) {}

void ReviewPop::_init() {
    onTapWhileOpen(_in.child("close_btn"), [this] { decline(); });
    onTapWhileOpen(_in.child("review_btn"), [this] { review(); });
}

void ReviewPop::decline() {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene.closePopUp(*this);
    // At step 0 the player has just answered the questionnaire, and is owed the thanks for that.
    thankWhenClosed_ = main.stm->reviewYudoStat() == 0;
    // Must come after the flag is worked out, since this moves step 0 to 1.
    advanceStep();
}

void ReviewPop::review() {
    advanceStep();
    main.stm->setReviewDoneFlg(true);
    MyUtil::_review();
    scene.closePopUp(*this);
    prompts_.openAnkeEndPop();
}

void ReviewPop::advanceStep() {
    const int step = main.stm->reviewYudoStat();
    if (step < LAST_STEP) main.stm->setReviewYudoStat(step + 1);
}

void ReviewPop::call_closed() {
    FramePopUp::call_closed();
    // Reading the flag also clears it, so a later close does not repeat the thanks.
    if (std::exchange(thankWhenClosed_, false)) prompts_.openAnkeEndPop();
}

}  // namespace fizzwick
