#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

/// A message with nothing to do but close it.
class NoticePop : public FramePopUp {
public:
    using FramePopUp::FramePopUp;

    void _init() override { closeOnTap(_in.child("close_btn")); }
};

}  // namespace fizzwick
