#pragma once

#include "framework/popup/PopUpStack.h"

namespace fizzwick {

/// What a pop-up knows of the scene that holds it. A scene derives from this beside `IFScene`, builds its
/// pop-ups with `popUps.add`, and passes its `play_loop` and `_remove` on to `popUps`.
class PopUpHost {
public:
    virtual ~PopUpHost() = default;

    void openPopUp(PopUp& popUp) const { popUps.open(popUp); }
    virtual void closePopUp(PopUp& popUp) { popUp._close(); }
    virtual void call_popupOpened(PopUp& /*popUp*/) {}
    /// Overrides call the base first.
    virtual void call_popupClosed(PopUp& popUp) { popUps.closed(popUp); }

protected:
    PopUpStack popUps;
};

}  // namespace fizzwick
