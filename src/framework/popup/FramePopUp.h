#pragma once

#include <string_view>

#include "framework/popup/PopUp.h"

namespace fizzwick {

/// A pop-up that steps its own timeline instead of fading: frames 2 to 15 open it, 16 to 22 close it. That
/// timeline is `ui/popup` for all of them; `symbol` is the body, centred on its origin, which becomes `_in`.
class FramePopUp : public PopUp {
public:
    static constexpr int OPEN_FRAME_START = 2;
    static constexpr int OPEN_FRAME_END = 15;
    static constexpr int OPEN_FRAME_NUM = OPEN_FRAME_END - OPEN_FRAME_START;
    static constexpr int CLOSE_FRAME_START = 16;
    static constexpr int CLOSE_FRAME_END = 22;
    static constexpr int CLOSE_FRAME_NUM = CLOSE_FRAME_END - CLOSE_FRAME_START;

    /// Whether it still counts as active while its closing frames run.
    enum class ActiveUntil { Closing, Closed };

    FramePopUp(Main& application, PopUpHost& host, std::string_view symbol,
               ActiveUntil activeUntil = ActiveUntil::Closing);

    void _open() override;
    void _close() override;
    void play_loop() override;
    bool _isActive() const override;

protected:
    Clip& _in = child("_in");

private:
    ActiveUntil activeUntil_;
    int frameCnt_ = 1;  ///< The frame that the next tick shows.
};

}  // namespace fizzwick
