/*
 * Shows a pop-up's opening and closing as timeline frames. The base class times both phases and
 * reports their ends to the host, while `frameCnt_` picks the frame for each tick.
 */
#include "framework/popup/FramePopUp.h"

#include "framework/Main.h"

namespace fizzwick {
namespace {

constexpr double secondsOf(int frames) {
    return static_cast<double>(frames) / Main::DEFALT_FPS;
}

}  // namespace

FramePopUp::FramePopUp(Main& application, PopUpHost& host, std::string_view symbol, ActiveUntil activeUntil)
    : PopUp(application, host, "ui/popup", secondsOf(OPEN_FRAME_NUM), secondsOf(CLOSE_FRAME_NUM),
            FADE_TYPE_CANCEL, {}, {{"body", std::string(symbol)}}),
      activeUntil_(activeUntil) {
    nameAfter(symbol);
    stop();
}

void FramePopUp::_open() {
    PopUp::_open();
    frameCnt_ = OPEN_FRAME_START;
    gotoAndStop(frameCnt_);
}

void FramePopUp::_close() {
    PopUp::_close();
    frameCnt_ = CLOSE_FRAME_START;
    gotoAndStop(frameCnt_);
}

void FramePopUp::play_loop() {
    // Closed, it is hidden, and which frame it rests on is all the same.
    if (stat() == STAT_CLOSED) return;
    PopUp::play_loop();
    gotoAndStop(frameCnt_);
    // Once open, the count is held at 15, so later ticks rest on that frame; otherwise it moves on
    // by one.
    frameCnt_ = isOpened() ? OPEN_FRAME_END : frameCnt_ + 1;
}

bool FramePopUp::_isActive() const {
    return activeUntil_ == ActiveUntil::Closed ? stat() != STAT_CLOSED : PopUp::_isActive();
}

}  // namespace fizzwick
