#pragma once

#include <utility>

#include "framework/popup/PopUp.h"
#include "runtime/display/Bitmap.h"

namespace fizzwick {

/// Shows the picture that the camera button has taken, and lets go of it when it closes.
class CameraPop final : public PopUp {
public:
    CameraPop(Main& application, PopUpHost& host);

    /// The picture, 640 by 860, for the next opening.
    void setBitmapdata(PicturePtr picture) { bitmapdata_ = std::move(picture); }

    void _init() override;
    void _open() override;
    void _remove() override;

private:
    void call_closed() override;
    void releasePicture();

    Clip& close_btn = child("close_btn");
    Bitmap& bitmap_ = add<Bitmap>();
    PicturePtr bitmapdata_;
};

}  // namespace fizzwick
