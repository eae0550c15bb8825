/*
 * Shows a page's frames on the stage and turns pointer events into touches in the pane's own
 * coordinates, remembering the last one so that a press can be ended where it was.
 */
#include "host/web/WebPane.h"

#include <utility>

namespace fizzwick {

WebPane::WebPane(const Rect& viewPort, TouchHandler onTouch)
    : viewPort_(viewPort), onTouch_(std::move(onTouch)) {
    name = "web_view";
    touchChildren = false;
    moveTo(viewPort.x, viewPort.y);
    touches_.push_back(on(PointerType::Press, [this](const PointerEvent& event) {
        pressed_ = true;
        pass(web::Verb::Press, event);
    }));
    touches_.push_back(
        on(PointerType::Move, [this](const PointerEvent& event) { pass(web::Verb::Move, event); }));
    touches_.push_back(on(PointerType::Release, [this](const PointerEvent& event) {
        pressed_ = false;
        pass(web::Verb::Release, event);
    }));
    // A release off the pane, or a touch taken away, reaches the page only as this.
    touches_.push_back(on(PointerType::RollOut, [this](const PointerEvent&) { letGo(); }));
}

void WebPane::showFrame(PicturePtr frame) {
    // A frame has window pixels and the view port stage pixels: 600 across shown in 300 gives a
    // scale of 0.5.
    page_.setScaleX(viewPort_.width / frame->width());
    page_.setScaleY(viewPort_.height / frame->height());
    page_.picture = std::move(frame);
}

void WebPane::letGo() {
    // The flag is cleared as it is read, so a roll-out after an ordinary release sends no second
    // one.
    if (std::exchange(pressed_, false)) onTouch_(web::Verb::Release, lastTouch_);
}

void WebPane::pass(web::Verb verb, const PointerEvent& event) {
    lastTouch_ = globalToLocal(event.position);
    onTouch_(verb, lastTouch_);
}

}  // namespace fizzwick
