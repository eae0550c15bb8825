#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

/// Shows off the item that has just gone into the panel.
class ItemGetPop final : public FramePopUp {
public:
    ItemGetPop(Main& application, PopUpHost& host);

    int itemNo = 0;  ///< What the next opening shows.

    void _init() override { closeOnTap(close_btn); }
    /// Once play has ended it cannot open by itself any more, and its bitmaps need not wait ready.
    void playEnded() { foreseen = false; }
    void _open() override;
    void _close() override;

private:
    Clip& close_btn = _in.child("close_btn");
    Clip& item_icon = _in.child("item_icon");
};

}  // namespace fizzwick
