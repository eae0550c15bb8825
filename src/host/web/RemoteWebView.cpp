/*
 * Holds the game's end of a web page: loads, touches and sizes go out as messages through the
 * owner, and the answers come back through `handle`. A load goes from Empty to Loading and ends in
 * Loaded or, after a failure, a timeout or the loss of the program, in Empty again. Each load has
 * a number, and a result that carries another number is dropped.
 */
#include "host/web/RemoteWebView.h"

#include "host/web/RemoteWebViews.h"
#include "runtime/Runtime.h"
#include "runtime/draw/View.h"

namespace fizzwick {
namespace {

constexpr int LOAD_TIMEOUT_MS = 30'000;

}  // namespace

using web::Verb;

RemoteWebView::RemoteWebView(RemoteWebViews& owner, int id, WebViewListener listener)
    : owner_(owner), id_(id), listener_(std::move(listener)) {}

RemoteWebView::~RemoteWebView() {
    if (pane_) pane_->removeFromParent();
    owner_.send({Verb::Close, id_});
}

void RemoteWebView::setAttached(bool attached) {
    if (std::exchange(attached_, attached) != attached) place();
}

void RemoteWebView::setViewPort(const Rect& viewPort) {
    if (std::exchange(viewPort_, viewPort) != viewPort) place();
}

// Builds the pane anew, because a pane's view port is fixed when it is made. The old one lets go
// first, so that a touch held in the page gets its release.
void RemoteWebView::place() {
    if (pane_) {
        pane_->letGo();
        std::exchange(pane_, {})->removeFromParent();
    }
    if (attached_ && viewPort_.intersects(View::PAINTED)) {
        pane_ = &runtime().stage().add<WebPane>(viewPort_, lifetime_.guard([this](Verb verb, Point at) {
            owner_.send({verb, id_, 0, static_cast<int>(at.x), static_cast<int>(at.y)});
        }));
        if (frame_) pane_->showFrame(frame_);
    }
    sendPlace();
}

void RemoteWebView::sendPlace() {
    owner_.send({Verb::Place, id_, pane_ ? 1 : 0, static_cast<int>(viewPort_.width),
                 static_cast<int>(viewPort_.height)});
}

void RemoteWebView::load(Verb verb, const std::string& source, bool loadable) {
    stop();
    ++loadNumber_;
    state_ = State::Loading;
    // For a source that cannot be loaded the deadline is due at once, so the failure comes from
    // the next `checkDeadline` and not from inside this call. Begun at 5000 ms, such a load is due
    // at 5000, a good one at 35000.
    deadlineMs_ = runtime().ports.clock.elapsedMs();
    if (!loadable || source.size() > web::MAX_TEXT) return;

    deadlineMs_ += LOAD_TIMEOUT_MS;
    // `send` drops messages while no program runs, so the start comes first. The place follows
    // again, since a new program has been told none.
    owner_.start();
    owner_.send({verb, id_, loadNumber_}, source);
    sendPlace();
}

void RemoteWebView::stop() {
    if (state_ != State::Loading) return;
    state_ = State::Empty;
    owner_.send({Verb::Stop, id_});
    ++loadNumber_;
}

void RemoteWebView::handle(const web::Message& message) {
    const web::Header& header = message.header;
    // Here `value` numbers a question and not a load, so this is handled before the load numbers
    // are compared.
    if (header.verb == Verb::MayNavigate) {
        const bool allowed = listener_.mayNavigate(message.text, header.x != 0);
        owner_.send({allowed ? Verb::Allow : Verb::Refuse, id_, header.value});
    } else if (header.verb == Verb::Moved) {
        location_ = message.text;
    } else if (header.value != loadNumber_) {
        return;
    } else if (header.verb == Verb::Completed) {
        state_ = State::Loaded;
        title_ = message.text;
        listener_.completed();
    } else if (header.verb == Verb::Failed) {
        fail();
    }
}

void RemoteWebView::showFrame(PicturePtr frame) {
    frame_ = std::move(frame);
    if (pane_) pane_->showFrame(frame_);
}

// The page may be stuck in a script, so the next load gets a new view.
void RemoteWebView::checkDeadline(std::int64_t nowMs) {
    if (state_ != State::Loading || nowMs < deadlineMs_) return;
    owner_.send({Verb::Close, id_});
    fail();
}

void RemoteWebView::losePage() {
    if (state_ != State::Empty) fail();
}

void RemoteWebView::fail() {
    // The listener is called last, so that a load it starts from the callback is not undone here.
    state_ = State::Empty;
    ++loadNumber_;
    frame_.reset();
    listener_.failed();
}

}  // namespace fizzwick
