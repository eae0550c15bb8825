/*
 * Fits the storage error page to the screen and lays out its message, button and mascot. The
 * constructor measures the visible area once; each call of present then places the button under
 * the new text and gives the mascot the room that is left.
 */
#include "framework/storage/ErrorOverlay.h"

#include <algorithm>
#include <utility>

#include "framework/storage/StorageTexts.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/draw/View.h"

namespace fizzwick {
namespace {

constexpr double PADDING = 20;
constexpr double MASCOT_HEIGHT = 380;
constexpr double MASCOT_MIN_SCALE = 0.3;
constexpr double BESIDE_BUTTON_SCALE = 0.42;
constexpr double BESIDE_BUTTON_X = 520;

}  // namespace

ErrorOverlay::ErrorOverlay() : Clip("ErrorOverlay") {
    name = "error_overlay";
    const DeviceFacts& facts = runtime().facts();
    const Rect visibleArea = View::visibleArea(facts.screenWidth, facts.screenHeight);
    setY(visibleArea.top());
    floor_ = visibleArea.height;
    child("footer").setY(floor_);

    // Adding itself again at each tick lifts it above siblings added since.
    tick_ = runtime().ticked.connect([this] {
        if (parent() != nullptr) parent()->addChild(*this);
    });
}

void ErrorOverlay::present(const std::string& html, const std::string& label, std::function<void()> action) {
    action_ = std::move(action);
    message_.setText(StorageTexts::toPlainText(html));
    const double textBottom = message_.y() + message_.height() + PADDING;

    button_.visible = !label.empty();
    button_.textField("label").setText(label);
    button_.setY(textBottom);
    fitMascot(textBottom);
}

// It takes whatever room the words and the button leave.
void ErrorOverlay::fitMascot(double top) {
    const double feet = floor_ - 3 * PADDING;
    // With the feet at 740 and top at 550, 190 / 380 gives 0.5, cut to 0.42 beside a button. Under
    // 0.3, which is 114 units of room, the mascot is hidden.
    const double scale = std::min(button_.visible ? BESIDE_BUTTON_SCALE : 1.0, (feet - top) / MASCOT_HEIGHT);
    mascot_.visible = scale >= MASCOT_MIN_SCALE;
    mascot_.setScale(std::max(scale, MASCOT_MIN_SCALE));
    mascot_.moveTo(button_.visible ? BESIDE_BUTTON_X : View::STAGE.center().x, feet);
}

}  // namespace fizzwick
