/*
 * Puts the picture handed to it in the place of a dummy clip on opening, and drops it on closing
 * or removal.
 */
#include "popups/CameraPop.h"

namespace fizzwick {

namespace {
constexpr double FADE_SEC = 0.5;
constexpr double PICTURE_SCALE = 0.6;
}  // namespace

CameraPop::CameraPop(Main& application, PopUpHost& host)
    : PopUp(application, host, "CameraPop", FADE_SEC, FADE_SEC) {
    Clip& bitmap_dummy = child("bitmap_dummy");
    bitmap_dummy.hide();
    bitmap_.name = "bitmap";
    bitmap_.moveTo(bitmap_dummy.position());
    bitmap_.setScale(PICTURE_SCALE);
    // The bitmap was added after these two, so they are added again to lie over it.
    addChild(child("corners"));
    addChild(close_btn);
}

void CameraPop::_init() {
    closeOnTap(close_btn);
}

void CameraPop::_open() {
    PopUp::_open();
    bitmap_.picture = bitmapdata_;
}

void CameraPop::_remove() {
    PopUp::_remove();
    releasePicture();
}

void CameraPop::call_closed() {
    releasePicture();
    PopUp::call_closed();
}

void CameraPop::releasePicture() {
    // Both references must go, or this pop-up would keep the picture in memory.
    bitmap_.picture = bitmapdata_ = nullptr;
}

}  // namespace fizzwick
