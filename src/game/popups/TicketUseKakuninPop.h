#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

/// Asks whether to unlock a hint. Hints cost only a video, so nothing opens it at present.
class TicketUseKakuninPop final : public FramePopUp {
public:
    TicketUseKakuninPop(Main& application, PopUpHost& host)
        : FramePopUp(application, host, "TicketUseKakuninPop") {}

    void _init() override {
        closeOnTap(_in.child("yes_btn"));
        closeOnTap(_in.child("no_btn"));
    }
};

}  // namespace fizzwick
