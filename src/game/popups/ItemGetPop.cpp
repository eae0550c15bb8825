#include "game/popups/ItemGetPop.h"

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "game/CentredPicture.h"

namespace fizzwick {

ItemGetPop::ItemGetPop(Main& application, PopUpHost& host)
    : FramePopUp(application, host, "ItemGetPop", ActiveUntil::Closed),
      icon_(_in.child("item_icon").add<Bitmap>()) {}

void ItemGetPop::_open() {
    FramePopUp::_open();
    showCentred(icon_, main.bitmapDataMaster->getItemIcon(itemNo));
    close_btn.show();
    _in.gotoAndPlay(2);
}

void ItemGetPop::_close() {
    FramePopUp::_close();
    close_btn.hide();
}

}  // namespace fizzwick
