#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

class PromptHost;

/// The questionnaire. A good answer leads on to the review prompt, any other to the thank-you note.
class AnkePop final : public FramePopUp {
public:
    AnkePop(Main& application, PromptHost& host);

    /// Whether the player has ever answered it.
    static bool wasAnswered();

    void _init() override;

private:
    enum CallPop { CALL_POP_NONE, CALL_POP_ANKE_END, CALL_POP_REVIEW };

    void call_closed() override;
    void answer(int result);
    static void saveAnkeStatus();

    PromptHost& prompts_;
    CallPop callPopNo_ = CALL_POP_NONE;  ///< What opens once this has closed.
};

}  // namespace fizzwick
