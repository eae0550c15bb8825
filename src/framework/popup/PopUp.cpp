/*
 * Takes a pop-up through opening, open, closing and closed. `_open` and `_close` only set up a
 * phase; `play_loop` then fades and slides it tick by tick, and ends it in `call_opened` or
 * `call_closed`, which tell the host. Both phases share `fadeCnt_`, which returns to 0 when one
 * ends.
 */
#include "framework/popup/PopUp.h"

#include <cctype>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/popup/PopUpHost.h"
#include "framework/sound/SoundMaster.h"

namespace fizzwick {
namespace {

constexpr double PARKED_X = 5000;

}  // namespace

PopUp::PopUp(Main& application, PopUpHost& host, std::string_view symbol, double openSec, double closeSec,
             FadeType fadeType, Point restPosition, const Params& params)
    : Clip(symbol, params),
      main(application),
      scene(host),
      openSec_(openSec),
      closeSec_(closeSec),
      fadeType_(fadeType),
      restPosition_(restPosition) {
    nameAfter(symbol);
    hide();
    setX(PARKED_X);
}

void PopUp::nameAfter(std::string_view symbol) {
    name = symbol;
    // `symbol` must not be empty, since `front` needs a first character.
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
}

void PopUp::_remove() {
    main.myClickManager->removeEventListenerAll(*this);
}

void PopUp::_open() {
    moveTo(restPosition_);
    stat_ = STAT_OPENING;
    show();
    alpha = fadesIn() ? 0 : 1;
    fadeCnt_ = 0;
    slideStep_ = {};
}

void PopUp::_close() {
    // The count runs on, so closing in the middle of an opening ends early.
    stat_ = STAT_CLOSING;
    alpha = 1;
    // Drops the slide of an interrupted opening, which would otherwise go on moving the pop-up.
    slideStep_ = {};
}

void PopUp::openFrom(Point slideIn) {
    _open();
    if (slideIn == Point{} || openSec_ == 0) return;
    // The move comes first because `slide` measures its step from the present position.
    moveTo(slideIn);
    slide(restPosition_, openSec_);
}

void PopUp::closeTo(Point slideOut) {
    _close();
    if (slideOut != Point{} && closeSec_ != 0) slide(slideOut, closeSec_);
}

void PopUp::play_loop() {
    if (stat_ == STAT_OPENING) {
        if (!stepTransition(openSec_)) {
            moveTo(restPosition_);
            call_opened();
        } else if (fadesIn()) {
            alpha = fadeCnt_ / (openSec_ * main.fps);
        }
    }
    // A separate test, not an else: if the host closes the pop-up on being told it has opened, the
    // first closing tick runs at once.
    if (stat_ == STAT_CLOSING) {
        if (!stepTransition(closeSec_)) {
            call_closed();
        } else if (fadesOut()) {
            alpha = 1 - fadeCnt_ / (closeSec_ * main.fps);
        }
    }
}

void PopUp::call_opened() {
    stat_ = STAT_OPENED;
    alpha = 1;
    scene.call_popupOpened(*this);
}

void PopUp::call_closed() {
    setX(PARKED_X);
    stat_ = STAT_CLOSED;
    alpha = fadesOut() ? 0 : 1;
    hide();
    scene.call_popupClosed(*this);
}

void PopUp::onTapWhileOpen(DisplayObject& button, std::function<void()> action) {
    main.myClickManager->addEventListener(button, [this, action = std::move(action)] {
        // The state is tested at the tap, not when the handler is added.
        if (isOpened()) action();
    });
}

void PopUp::closeOnTap(DisplayObject& button) {
    onTapWhileOpen(button, [this] {
        main.soundMaster->playSE(SoundMaster::SE_Click);
        scene.closePopUp(*this);
    });
}

void PopUp::slide(Point to, double seconds) {
    const double ticks = seconds * main.fps;
    slideStep_ = {(to.x - x()) / ticks, (to.y - y()) / ticks};
}

// Counts a tick of an opening or a closing; false when that was its last.
bool PopUp::stepTransition(double seconds) {
    // For half a second at 30 ticks a second the limit is 15: fourteen ticks move the pop-up and
    // the fifteenth returns false without moving it, so an opening is put on its rest position by
    // `play_loop`.
    if (++fadeCnt_ >= seconds * main.fps) {
        fadeCnt_ = 0;
        return false;
    }
    moveBy(slideStep_.x, slideStep_.y);
    return true;
}

}  // namespace fizzwick
