#pragma once

#include "framework/popup/PopUpHost.h"

namespace fizzwick {

/// The host of the questionnaire and the review prompt, each of which opens the next pop-up through it.
class PromptHost : public PopUpHost {
public:
    virtual void openAnkeEndPop() = 0;
    virtual void openReviewPop() = 0;
};

}  // namespace fizzwick
