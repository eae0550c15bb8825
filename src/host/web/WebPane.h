#pragma once

#include <functional>
#include <vector>

#include "host/web/WebProtocol.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace fizzwick {

/// A web view's place on the stage: it shows the latest frame and passes on the touches that land on it.
class WebPane final : public Container {
public:
    using TouchHandler = std::function<void(web::Verb verb, Point local)>;

    WebPane(const Rect& viewPort, TouchHandler onTouch);

    void showFrame(PicturePtr frame);
    /// Ends a press that is under way in the page, where it last was, so that nothing there stays held.
    void letGo();

private:
    void pass(web::Verb verb, const PointerEvent& event);

    const Rect viewPort_;
    const TouchHandler onTouch_;
    Bitmap& page_ = add<Bitmap>();
    std::vector<Connection> touches_;
    bool pressed_ = false;
    Point lastTouch_;
};

}  // namespace fizzwick
