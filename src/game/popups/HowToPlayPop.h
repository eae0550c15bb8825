#pragma once

#include "framework/popup/PopUp.h"

namespace fizzwick {

/// The tutorial film. Its first showing has to be watched to the end; a replay can be closed at any time.
class HowToPlayPop final : public PopUp {
public:
    HowToPlayPop(Main& application, PopUpHost& host);

    void _init() override;

private:
    void call_opened() override;
    void dismiss();
    void replay();

    Clip& close_btn = child("close_btn");
    Clip& close_btn2 = child("close_btn2");
    Clip& replay_btn = child("replay_btn");
};

}  // namespace fizzwick
