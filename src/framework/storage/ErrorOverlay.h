#pragma once

#include <functional>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/input/TapButton.h"

namespace fizzwick {

/// The page that reports a storage failure. It covers the whole screen, keeps itself above its siblings, and
/// cannot be closed.
class ErrorOverlay final : public Clip {
public:
    ErrorOverlay();

    /// Replaces what it says. Without a label there is no button.
    void present(const std::string& html, const std::string& label, std::function<void()> action);

private:
    void fitMascot(double top);

    TextField& message_ = textField("message");
    Clip& button_ = child("button");
    Clip& mascot_ = child("mascot");
    double floor_ = 0;  ///< The bottom of the visible area, in its own coordinates.
    std::function<void()> action_;
    // The page can open before the touch registry is made.
    TapButton tap_{button_, [this] {
                       // A copy, because the action presents the next message.
                       if (const auto action = action_) action();
                   }};
    Connection tick_;
};

}  // namespace fizzwick
