#pragma once

#include <functional>
#include <string_view>

#include "runtime/display/Clip.h"

namespace fizzwick {

class Main;
class PopUpHost;

/// The life cycle of every pop-up: closed (hidden and parked), opening, open, closing. It lives as long as
/// its host scene, which ticks it and is told when an opening or a closing ends. Overrides call the base
/// first.
class PopUp : public Clip {
public:
    enum FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };
    enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };

    PopUp(Main& application, PopUpHost& host, std::string_view symbol, double openSec = 1,
          double closeSec = 1, FadeType fadeType = FADE_TYPE_ALL, Point restPosition = {},
          const Params& params = {});

    /// Subclasses register their touches here.
    virtual void _init() {}
    /// Drops every touch handler under the pop-up.
    virtual void _remove();
    virtual void _open();
    virtual void _close();
    /// `_open` and `_close`, sliding from or to a point other than (0, 0). The game's pop-ups fade instead.
    void openFrom(Point slideIn);
    void closeTo(Point slideOut);
    virtual void play_loop();

    Stat stat() const { return stat_; }
    bool isOpened() const { return stat_ == STAT_OPENED; }
    virtual bool _isActive() const { return stat_ == STAT_OPENING || stat_ == STAT_OPENED; }
    /// It has gone behind another pop-up, and is the front-most again.
    virtual void toHaimen() {}
    virtual void toSaizenmen() {}

protected:
    /// Both end by reporting to the host.
    virtual void call_opened();
    virtual void call_closed();

    /// In its scene the pop-up `MenuPop` is the child `menuPop`.
    void nameAfter(std::string_view symbol);
    /// A tap that counts only while the pop-up is open.
    void onTapWhileOpen(DisplayObject& button, std::function<void()> action);
    /// The usual close button: while open, a click and the host's `closePopUp`.
    void closeOnTap(DisplayObject& button);

    Main& main;
    PopUpHost& scene;

private:
    bool fadesIn() const { return fadeType_ == FADE_TYPE_ALL || fadeType_ == FADE_TYPE_OPEN; }
    bool fadesOut() const { return fadeType_ == FADE_TYPE_ALL || fadeType_ == FADE_TYPE_CLOSE; }
    void slide(Point to, double seconds);
    bool stepTransition(double seconds);

    double openSec_;
    double closeSec_;
    FadeType fadeType_;
    Point restPosition_;
    Stat stat_ = STAT_CLOSED;
    int fadeCnt_ = 0;
    Point slideStep_;
};

}  // namespace fizzwick
