/*
 * Runs one program for all web views: their messages leave through `send`, and `poll` hands each
 * answer to the view whose id it bears. A load starts the process if there is none, and `poll`
 * drops it once it is broken or silent for too long. The views belong to whoever created them; the
 * map only watches them.
 */
#include "host/web/RemoteWebViews.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int MAX_SILENCE_MS = 15'000;  ///< The program says it is alive every second.
constexpr int MAX_MESSAGES_A_POLL = 64;

}  // namespace

RemoteWebViews::RemoteWebViews(double zoom, std::filesystem::path program)
    : zoom_(std::clamp(zoom, 1.0, 2.0)), program_(std::move(program)) {}

std::filesystem::path RemoteWebViews::besideThisProgram() {
    // Where the game's own folder is unknown there is no page program to start: a bare name would be run from
    // whatever folder the game was started in.
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown) return {};
    return self.parent_path() / "fizzwick-webview";
}

std::unique_ptr<WebView> RemoteWebViews::create(WebViewListener listener) {
    const int id = nextId_++;
    auto view = std::make_unique<RemoteWebView>(*this, id, std::move(listener));
    views_[id] = view.get();
    return view;
}

void RemoteWebViews::start() {
    if (process_) return;
    process_ = std::make_unique<WebProcess>(program_, zoom_);
    lastHeardMs_ = runtime().ports.clock.elapsedMs();
}

void RemoteWebViews::send(const web::Header& header, const std::string& text) {
    if (process_) process_->send(header, text);
}

void RemoteWebViews::poll() {
    const std::int64_t now = runtime().ports.clock.elapsedMs();
    web::Message message;
    // Waiting messages are read before the silence is measured, so a game that was itself held up
    // does not take a living program for a hung one. The limit keeps a flood of messages from
    // holding up the game.
    for (int i = 0; process_ && i < MAX_MESSAGES_A_POLL && process_->receive(message); ++i) {
        lastHeardMs_ = now;
        dispatch(message);
    }

    const bool lost = process_ && (process_->broken() || now - lastHeardMs_ > MAX_SILENCE_MS);
    if (lost) {
        runtime().ports.device.trace("web views: no answer from " + program_.string());
        // The process goes before the views are told, so that a load begun by a listener starts a
        // new one.
        process_.reset();
    }
    std::erase_if(views_, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, view] : views_) {
        // Tested again because a listener called in this loop may destroy another view; its entry
        // stays, empty, until the next poll.
        if (view) lost ? view->losePage() : view->checkDeadline(now);
    }
}

void RemoteWebViews::dispatch(const web::Message& message) {
    const web::Header& header = message.header;
    const auto found = views_.find(header.view);
    RemoteWebView* view = found != views_.end() ? found->second.get() : nullptr;
    if (header.verb != web::Verb::Frame) {
        if (view != nullptr) view->handle(message);
        return;
    }

    // The size comes from the other program and decides how much of the shared memory is read, so
    // it must lie within 1 to 2400 on each side.
    const auto fits = [](int side) { return side > 0 && side <= web::MAX_SIDE; };
    if (view != nullptr && fits(header.x) && fits(header.y)) {
        view->showFrame(Picture::fromPixels(process_->frame(), header.x, header.y, header.x * 4));
    }
    // Sent even when the frame was not shown, since the program leaves the memory alone until it
    // hears this.
    send({web::Verb::FrameTaken});
}

}  // namespace fizzwick
