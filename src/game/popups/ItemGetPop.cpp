#include "game/popups/ItemGetPop.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "popups/Pictures.h"

namespace fizzwick {

ItemGetPop::ItemGetPop(Main& application, PopUpHost& host)
    : FramePopUp(application, host, "ItemGetPop", ActiveUntil::Closed) {
    foreseen = true;  // It opens by itself in the middle of play, which should not stall.
}

void ItemGetPop::_open() {
    FramePopUp::_open();
    item_icon.removeAllChildren();
    addCentred(item_icon, main.bitmapDataMaster->getItemIcon(itemNo));
    close_btn.show();
    _in.gotoAndPlay(2);
}

void ItemGetPop::_close() {
    FramePopUp::_close();
    close_btn.hide();
}

}  // namespace fizzwick
