// Runs the game's web views offscreen. The game starts it (host/web/WebProcess.h), and it ends with the game.

#include <fcntl.h>
#include <glib-unix.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

#include "webview/Page.h"

namespace fizzwick::web {
namespace {

// The game shows at most one frame a tick, 24 a second, and a page painted more often is copied for nothing.
constexpr guint FRAME_INTERVAL_MS = 1000 / 24;

/// The pages, and the turn they take at the shared frame.
class Browser final {
public:
    Browser(unsigned char* frame, double zoom) : frame_(frame), zoom_(zoom) {}

    void readMessages() {
        Message message;
        Receipt receipt = Receipt::Nothing;
        while ((receipt = receiveMessage(SOCKET_FD, message)) == Receipt::Message) handle(message);
        if (receipt == Receipt::Closed) gtk_main_quit();
    }

    void paintOne() {
        for (auto& [id, page] : pages_) {
            if (frameInUse_ || !page.needsPaint()) continue;
            frameInUse_ = true;
            page.paint(frame_);
        }
    }

private:
    void handle(const Message& message) {
        const auto [verb, id] = std::pair(message.header.verb, message.header.view);
        if (verb == Verb::FrameTaken) frameInUse_ = false;
        if (verb == Verb::Close) pages_.erase(id);
        if (verb == Verb::LoadUrl || verb == Verb::LoadHtml)
            pages_.try_emplace(id, id, context_.get(), zoom_);
        if (const auto page = pages_.find(id); page != pages_.end()) page->second.handle(message);
    }

    unsigned char* const frame_;
    const double zoom_;
    const Owned<WebKitWebContext> context_{webkit_web_context_new_ephemeral()};  ///< Leaves nothing on disk.
    std::map<int, Page> pages_;
    bool frameInUse_ = false;
};

void serve(unsigned char* frame, double zoom) {
    Browser browser(frame, zoom);
    g_unix_fd_add(
        SOCKET_FD, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP),
        +[](gint, GIOCondition, gpointer data) -> gboolean {
            static_cast<Browser*>(data)->readMessages();
            return G_SOURCE_CONTINUE;
        },
        &browser);
    g_timeout_add(
        FRAME_INTERVAL_MS,
        +[](gpointer data) -> gboolean {
            static_cast<Browser*>(data)->paintOne();
            return G_SOURCE_CONTINUE;
        },
        &browser);
    g_timeout_add_seconds(
        1,
        +[](gpointer) -> gboolean {
            sendMessage(SOCKET_FD, {Verb::Alive});
            return G_SOURCE_CONTINUE;
        },
        nullptr);
    gtk_main();
}

}  // namespace
}  // namespace fizzwick::web

int main(int argc, char** argv) {
    using namespace fizzwick::web;

    void* frame = mmap(nullptr, FRAME_BYTES, PROT_WRITE | PROT_READ, MAP_SHARED, FRAME_FD, 0);
    if (argc != 2 || frame == MAP_FAILED) {
        std::fputs("fizzwick-webview is started by the game, not by hand\n", stderr);
        return EXIT_FAILURE;
    }
    // The engine's own processes must not keep the socket open after we have gone.
    for (const int descriptor : {SOCKET_FD, FRAME_FD}) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    g_setenv("NO_AT_BRIDGE", "1", TRUE);  // Nothing here is on a screen for a screen reader to find.
    if (gtk_init_check(nullptr, nullptr) == FALSE) return EXIT_FAILURE;

    serve(static_cast<unsigned char*>(frame), std::atoi(argv[1]) / 100.0);
    return EXIT_SUCCESS;
}
