/*
 * Takes one of three answers to the questionnaire, stores that it was answered, and leads on to a
 * follow-up pop-up. An answer only picks the follow-up and asks for the close; call_closed then
 * opens it, so it waits until this one has closed.
 */
#include "popups/AnkePop.h"

#include <utility>

#include "framework/Main.h"
#include "framework/data/StatusManager.h"
#include "popups/PromptHost.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {
constexpr const char* STORED_OBJECT = "vorlux_anke";
constexpr const char* ANSWERED = "anke";
}  // namespace

AnkePop::AnkePop(Main& application, PromptHost& host)
    : FramePopUp(application, host, "AnkePop"), prompts_(host) {}

bool AnkePop::wasAnswered() {
    // Reads the mark that saveAnkeStatus sets to 1 for any answer, good or bad.
    return runtime().storedObject(STORED_OBJECT).number(ANSWERED) >= 1;
}

void AnkePop::_init() {
    onTapWhileOpen(_in.child("btn1"), [this] { answer(StatusManager::ANKE_RESULT_BAD); });
    onTapWhileOpen(_in.child("btn2"), [this] { answer(StatusManager::ANKE_RESULT_NOTGOOD); });
    onTapWhileOpen(_in.child("btn3"), [this] { answer(StatusManager::ANKE_RESULT_GOOD); });
}

void AnkePop::answer(int result) {
    const bool good = result == StatusManager::ANKE_RESULT_GOOD;
    // After a good answer it is the review prompt that moves the step.
    if (!good && main.stm->reviewYudoStat() == 0) main.stm->setReviewYudoStat(1);
    main.stm->setAnkeResult(result);
    // Set before the close is asked for, because call_closed reads it.
    callPopNo_ = good ? CALL_POP_REVIEW : CALL_POP_ANKE_END;
    scene.closePopUp(*this);
    saveAnkeStatus();
}

void AnkePop::saveAnkeStatus() {
    StoredObject& stored = runtime().storedObject(STORED_OBJECT);
    stored.set(ANSWERED, 1);
    stored.flush();
}

void AnkePop::call_closed() {
    FramePopUp::call_closed();
    // Cleared as it is read, so a later close without an answer opens nothing.
    const CallPop next = std::exchange(callPopNo_, CALL_POP_NONE);
    if (next == CALL_POP_ANKE_END) prompts_.openAnkeEndPop();
    if (next == CALL_POP_REVIEW) prompts_.openReviewPop();
}

}  // namespace fizzwick
