#include "host/web/WebPane.h"

namespace fizzwick {

WebPane::WebPane(const Rect& viewPort, TouchHandler onTouch)
    : viewPort_(viewPort), onTouch_(std::move(onTouch)) {
    name = "web_view";
    touchChildren = false;
    moveTo(viewPort.x, viewPort.y);
    forward(PointerType::Press, web::Verb::Press);
    forward(PointerType::Move, web::Verb::Move);
    forward(PointerType::Release, web::Verb::Release);
}

void WebPane::showFrame(PicturePtr frame) {
    page_.setScaleX(viewPort_.width / frame->width());
    page_.setScaleY(viewPort_.height / frame->height());
    page_.picture = std::move(frame);
}

void WebPane::forward(PointerType type, web::Verb verb) {
    touches_.push_back(
        on(type, [this, verb](const PointerEvent& event) { onTouch_(verb, globalToLocal(event.position)); }));
}

}  // namespace fizzwick
