#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

class PromptHost;

/// Asks for a review in the store. Either button moves the review step on, so it asks three times at most.
class ReviewPop final : public FramePopUp {
public:
    ReviewPop(Main& application, PromptHost& host);

    void _init() override;

private:
    void call_closed() override;
    void decline();
    void review();
    void advanceStep();

    PromptHost& prompts_;
    bool thankWhenClosed_ = false;
};

}  // namespace fizzwick
