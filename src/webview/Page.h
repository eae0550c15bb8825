#pragma once

#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>

#include "host/web/WebProtocol.h"

namespace fizzwick::web {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, Unref>;

/// One web view's loads and navigation, in a window that is never on a screen.
class Page final {
public:
    Page(int id, WebKitWebContext* context, double zoom);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void handle(const Message& message);
    /// It is in sight, and has changed since it was last painted.
    bool needsPaint() const { return inSight_ && changed_ && g_get_monotonic_time() >= paintableFromUs_; }
    /// Writes its pixels to `frame` and tells the game.
    void paint(unsigned char* frame);

private:
    static constexpr gint64 REDRAW_AFTER_SHOWING_US = 150'000;
    /// A navigation that waits for the game's answer.
    struct Question {
        Owned<WebKitPolicyDecision> decision;
        std::string newWindowUrl;  ///< There are no other windows, so if allowed it loads here.
    };

    void listen();
    void load(const Message& message);
    void stop();
    void place(const Header& header);
    void touch(const Header& header);

    void decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void decideNavigation(WebKitPolicyDecision* decision, bool newWindow);
    void decideResponse(WebKitPolicyDecision* decision);
    /// Puts a navigation to the game. `byPlayer`: a tap led there, not the page by itself.
    void ask(Question question, const std::string& url, bool byPlayer);
    void answer(int number, bool allowed);

    void onLoadChanged(WebKitLoadEvent event);
    void watchScript(WebKitWebResource* resource);
    void forgetScript();
    void reportTitle(GAsyncResult* result);
    void fail();

    const int id_;
    const double zoom_;
    GtkWidget* const window_ = gtk_offscreen_window_new();
    WebKitWebView* const view_;
    const Owned<GCancellable> alive_{g_cancellable_new()};

    int loadNumber_ = 0;
    bool ownLoad_ = false;    ///< The game asked for the load under way.
    bool committed_ = false;  ///< It has replaced the page before it, and nothing has gone wrong since.
    bool awaitsScript_ = false;
    Owned<WebKitWebResource> script_;
    std::map<int, Question> questions_;
    int nextQuestion_ = 0;
    bool inSight_ = false;
    bool changed_ = false;
    gint64 paintableFromUs_ = 0;  ///< A page just shown has not yet drawn itself again.
    bool pressed_ = false;        ///< The game's touch is down, which a page's drag looks for in every move.
};

}  // namespace fizzwick::web
